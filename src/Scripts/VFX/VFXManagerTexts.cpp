// Floating texts, each on a small canvas of its own that rises from a point of the world, and the
// messages in the middle of the screen: those that other parts of the game word, and the start and the
// end of a shift.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "Engine/Interface/ScreenSpace.h"
#include "Framework/Localization/Localization.h"
#include "Framework/Sound/MusicManager.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GameBar/ScoreBar_UI.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Levels/LevelComposition.h"
#include "Scripts/Objectives/ObjectiveGauge.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Projection/PlaneProjHelper.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/VFX/VFXManager.h"
#include "Scripts/VFX/VFXUI.h"

ENGINE_REGISTER(BusyDecor);

using Kvo::Localization;
using Kvo::SFXSingletonPlayer;

namespace {

/// A copy of the template on a text canvas of its own at the point, which it takes with it as it goes.
template <class T>
Ref<T> OnCanvasOfItsOwn(const T& original, Vector3 worldPosition) {
    const Ref<Canvas> canvas = PlaneProjHelper::AddTextVFXCanvas(worldPosition);
    const Ref<T> shown = Instantiate(original, canvas->GetTransform());
    shown->parentCanvas = canvas;
    return shown;
}

/// Between floating texts stacked or side by side, in their own units: a fifth of a line of their words.
constexpr float gapBetweenTexts = 12;

/// The box of the words of a floating text, in its own units; its whole rectangle if it has none.
Rect WordsOf(RectTransform& shown) {
    std::optional<Rect> words;
    for (const Ref<Text>& text : shown.GetGameObject().GetComponentsInChildren<Text>()) {
        for (const Rect& box : text->CharacterBoxes()) {
            for (const Vector2& corner : {box.Min(), box.Max()}) {
                const Vector2 at =
                    shown.InverseTransformPoint(text->GetTransform().TransformPoint({corner, 0}));
                words = words ? Rect::FromCorners(glm::min(words->Min(), at), glm::max(words->Max(), at))
                              : Rect::FromCorners(at, at);
            }
        }
    }
    return words.value_or(shown.GetRect());
}

}  // namespace

void BusyDecor::Describe(Schema<BusyDecor>& schema) {
    schema.Field("area", &BusyDecor::area);
}

Ref<TextWithScoreFeedbackUI> VFXManager::CreateScoreTextVFX(const std::string& text, int score,
                                                            Vector3 worldPosition,
                                                            const TextWithScoreFeedbackUI& textTemplate) {
    const Ref<TextWithScoreFeedbackUI> shown = OnCanvasOfItsOwn(textTemplate, worldPosition);
    if (shown->feedbackText) shown->feedbackText->SetText(text);
    if (shown->scoreText) shown->scoreText->SetText(fmt::format("{:+}", score));
    PlaceReadably(*shown->parentCanvas, *shown->GetComponent<RectTransform>(), worldPosition);
    return shown;
}

Ref<GenericTextFeedbackUI> VFXManager::CreateGenericTextVFX(const std::string& text, Vector3 worldPosition) {
    return CreateTextVFX(text, worldPosition, *genericTextVFXTemplate);
}

Ref<GenericTextFeedbackUI> VFXManager::CreateTextVFX(const std::string& text, Vector3 worldPosition,
                                                     const GenericTextFeedbackUI& textTemplate) {
    const Ref<GenericTextFeedbackUI> shown = OnCanvasOfItsOwn(textTemplate, worldPosition);
    if (shown->text) shown->text->SetText(text);
    shown->parentCanvas->GetGameObject().SetLayer(shown->GetGameObject().GetLayer());
    PlaceReadably(*shown->parentCanvas, *shown->GetComponent<RectTransform>(), worldPosition);
    return shown;
}

void VFXManager::PlaceReadably(Canvas& canvas, RectTransform& text, Vector3 spot) {
    std::erase_if(risingTexts, [](const RisingText& risen) { return !risen.canvas; });
    // It is placed by what its words fill, which may be much less than its box.
    const Rect words = WordsOf(text);
    const Vector2 size = words.Size() * PlaneProjHelper::CanvasScale;
    const std::array<Vector3, 4> corners = text.WorldCorners();
    const Vector2 middle = Vector2(corners[0] + corners[2]) / 2.f +
                           (words.Center() - text.GetRect().Center()) * PlaneProjHelper::CanvasScale;
    const float plane = corners[0].z;
    // The highest its middle may start at, for it to rise no further than the score bar.
    const float highest = middle.y + RoomUnderTheBar(middle.y + size.y / 2, spot);
    const float rise = textRise * PlaneProjHelper::CanvasScale;
    const float gap = gapBetweenTexts * PlaneProjHelper::CanvasScale;
    const Ref<Camera> camera = PlaneProj::GetMainCamera();
    const std::vector<Rect> busy = BusyOnScreen();

    // Within the screen, with a little room at its sides.
    const auto onScreen = [&](Vector2 at) {
        if (!camera) return at;
        const float centre = camera->WorldToViewportPoint(Vector3(at, plane)).x;
        const float halfWidth =
            camera->WorldToViewportPoint(Vector3(at + Vector2(size.x / 2, 0), plane)).x - centre;
        const float reach = halfWidth + 0.01f;  // as the outline reaches a little beyond the words
        if (halfWidth <= 0 || reach >= 0.5f) return at;
        const float shift = std::max(reach - centre, 0.f) - std::max(centre + reach - 1, 0.f);
        return at + Vector2(shift / halfWidth * size.x / 2, 0);
    };
    // Up past each one that it would cover or touch, as the two texts of a quick service stack. One that
    // has risen for a while rises slower from now on than this one will: over where it is now, this only
    // draws away from it, and under where it started, it never comes down onto this.
    const auto stacked = [&](Vector2 at) {
        for (bool covers = true; covers;) {
            covers = false;
            for (const RisingText& risen : risingTexts) {
                const float apart = (size.y + risen.size.y) / 2 + gap;
                const float now = risen.middle.y + std::max(risen.Lift(), 0.f);
                if (std::abs(risen.middle.x - at.x) < (size.x + risen.size.x) / 2 + gap &&
                    at.y > risen.middle.y - apart && at.y < now + apart) {
                    at.y = now + apart;
                    covers = true;
                }
            }
        }
        return at;
    };
    // All the way up its rise, it keeps clear of what it could not be read over.
    const auto readable = [&](Vector2 at) {
        if (busy.empty()) return true;
        // The ends of its words may reach over an edge, which hides less of them than covering a face would.
        const Vector2 reach(size.x * 0.35f, size.y / 2);
        const Vector2 low = Engine::WorldToScreenPoint(Vector3(at - reach, plane), camera);
        const Vector2 high =
            Engine::WorldToScreenPoint(Vector3(at + reach + Vector2(0, rise), plane), camera);
        const Rect swept = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
        return std::ranges::none_of(busy, [&](const Rect& there) { return swept.Overlaps(there); });
    };

    // Over its spot if it can; else beside the one it would cover, towards the middle of the screen first,
    // and never further, so that it still reads as the spot's; else lower, a text's height at a time, and
    // there beside first, as right over the spot it would cover its passenger's hearts.
    const float side = camera && camera->WorldToViewportPoint(spot).x > 0.5f ? -1.f : 1.f;
    float widest = size.x;
    for (const RisingText& risen : risingTexts) widest = std::max(widest, risen.size.x);
    const float beside = (size.x + widest) / 2 + gap;  // clear of the widest that may be over the spot
    Vector2 placed = stacked(onScreen(middle));
    bool found = false;
    for (int lower = 0; lower <= 2 && !found; ++lower) {
        for (const float column : lower == 0 ? std::array{0.f, side, -side} : std::array{side, -side, 0.f}) {
            const Vector2 from =
                Vector2(middle.x + column * beside,
                        std::min(middle.y, highest) - static_cast<float>(lower) * (size.y + gap));
            const Vector2 at = stacked(onScreen(from));
            if (at.y <= highest && readable(at)) {
                placed = at;
                found = true;
                break;
            }
        }
    }
    Transform& transform = canvas.GetTransform();
    transform.SetPosition(transform.Position() + Vector3(placed - middle, 0));
    risingTexts.push_back({canvas, text, placed, size, text.Position().y});
}

std::vector<Rect> VFXManager::BusyOnScreen() {
    std::vector<Rect> busy;
    const Ref<Camera> camera = PlaneProj::GetMainCamera();
    if (!camera) return busy;
    const ObjectiveGauge* gauge = Gauge();
    if (const std::optional<Rect> description = gauge ? gauge->DescriptionOnScreen() : std::nullopt)
        busy.push_back(*description);
    for (const Ref<BusyDecor>& decor : FindObjectsOfType<BusyDecor>()) {
        const Transform& transform = decor->GetTransform();
        const Vector2 low =
            Engine::WorldToScreenPoint(transform.TransformPoint({decor->area.Min(), 0}), camera);
        const Vector2 high =
            Engine::WorldToScreenPoint(transform.TransformPoint({decor->area.Max(), 0}), camera);
        busy.push_back(Rect::FromCorners(glm::min(low, high), glm::max(low, high)));
    }
    return busy;
}

float VFXManager::RoomUnderTheBar(float top, Vector3 spot) {
    const Ref<ScoreBar_UI> bar = ScoreBar();
    const Ref<Camera> camera = PlaneProj::GetMainCamera();
    const Ref<RectTransform> barRect = bar ? bar->GetComponent<RectTransform>() : nullptr;
    if (!barRect || !camera) return std::numeric_limits<float>::infinity();
    const float barBottom =
        Engine::WorldToScreenPoint(barRect->WorldCorners()[0], Engine::CameraOf(*barRect)).y;
    const Vector3 risen(spot.x, top + textRise * PlaneProjHelper::CanvasScale, spot.z);
    const float perUnit =
        camera->WorldToScreenPoint(risen + Vector3(0, 1, 0)).y - camera->WorldToScreenPoint(risen).y;
    if (perUnit <= 0) return std::numeric_limits<float>::infinity();
    return (barBottom - camera->WorldToScreenPoint(risen).y) / perUnit;
}

Ref<VFXMessageFeedbackUI> VFXManager::CreateMessageFeedbackTextVFX(const std::string& text,
                                                                   int delayBeforeDisappearAnimation,
                                                                   Vector3 worldPosition,
                                                                   Ref<VFXMessageFeedbackUI> textTemplate) {
    if (!textTemplate) textTemplate = messageFeedbackVFXTemplate;
    const Ref<VFXMessageFeedbackUI> shown = OnCanvasOfItsOwn(*textTemplate, worldPosition);
    if (shown->messageText) shown->messageText->SetText(text);
    shown->delayBeforeDisappearAnimation = delayBeforeDisappearAnimation;
    return shown;
}

void VFXManager::ShowSimpleText(const FeedbackSimpleText& message) {
    const Ref<VFXSimpleText> shown =
        OnCanvasOfItsOwn(*simpleTextVFXTemplate, messageFeedbackVFXAnchor->Position());
    shown->SetText(message.text);
    shown->delayBeforeDisappearAnimation = message.delayBeforeDisappear;
}

void VFXManager::OnEndOfService() {
    const AssetPtr<LevelBalancing> level = LevelScheduler::RunningLevel();
    if (level && level->isGameIntro) return;
    CreateMessageFeedbackTextVFX(Localization::Localize("GUI_Global_EndOfService"), 1500,
                                 messageFeedbackVFXAnchor->Position());
    const GameParameters& tuning = GameParameters::Get();
    if (tuning.endOfServiceMusic && Kvo::MusicManager::Instance())
        Kvo::MusicManager::Instance()->InterruptWithMusic(tuning.endOfServiceMusic, true);
}

void VFXManager::OnStartOfService(const LevelComposition& level) {
    if (level.balancing->showShop || level.challengeLevel()) return;
    CreateMessageFeedbackTextVFX(Localization::Localize("GUI_Global_StartOfService"), 900,
                                 messageFeedbackVFXAnchor->Position());
    const GameParameters& tuning = GameParameters::Get();
    SFXSingletonPlayer::StaticPlay(tuning.startOfServiceMusic, tuning.scoreAMG);
}

void VFXManager::OnStartOfShop() {
    CreateMessageFeedbackTextVFX(Localization::Localize("GUI_Shop_Welcome"), 900,
                                 messageFeedbackVFXAnchor->Position());
}

// Floating texts, each on a small canvas of its own that rises from a point of the world, and the
// messages in the middle of the screen: those that other parts of the game word, and the start and the
// end of a shift.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Interface/CanvasGroup.h"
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
ENGINE_REGISTER(OverTheFloor);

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

void OverTheFloor::Describe(Schema<OverTheFloor>& /*schema*/) {}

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
    const std::vector<Rect> covered = CoveredOnScreen();
    const std::vector<Rect> busy = BusyOnScreen();
    // One on its way out gives up its place, rather than send this one lower or aside.
    std::vector<const RisingText*> standing;
    for (const RisingText& risen : risingTexts)
        if (!risen.Fading()) standing.push_back(&risen);

    // Within the screen's sides, with a little room, as the outline reaches a little beyond the words.
    constexpr float edge = 0.01f;
    const auto onScreen = [&](Vector2 at) {
        if (!camera) return at;
        const float centre = camera->WorldToViewportPoint(Vector3(at, plane)).x;
        const float halfWidth =
            camera->WorldToViewportPoint(Vector3(at + Vector2(size.x / 2, 0), plane)).x - centre;
        const float reach = halfWidth + edge;
        if (halfWidth <= 0 || reach >= 0.5f) return at;
        const float shift = std::max(reach - centre, 0.f) - std::max(centre + reach - 1, 0.f);
        return at + Vector2(shift / halfWidth * size.x / 2, 0);
    };
    // Whether, at that height, it would cover or touch one still rising.
    const auto meets = [&](const RisingText& risen, Vector2 at) {
        const float apart = (size.y + risen.size.y) / 2 + gap;
        const float now = risen.middle.y + std::max(risen.Lift(), 0.f);
        return std::abs(risen.middle.x - at.x) < (size.x + risen.size.x) / 2 + gap &&
               at.y > risen.middle.y - apart && at.y < now + apart;
    };
    // Up past each one that it would cover or touch, as the two texts of a quick service stack. One that
    // has risen for a while rises slower from now on than this one will: over where it is now, this only
    // draws away from it, and under where it started, it never comes down onto this.
    const auto stacked = [&](Vector2 at) {
        for (bool covers = true; covers;) {
            covers = false;
            for (const RisingText* risen : standing) {
                if (meets(*risen, at)) {
                    at.y =
                        risen->middle.y + std::max(risen->Lift(), 0.f) + (size.y + risen->size.y) / 2 + gap;
                    covers = true;
                }
            }
        }
        return at;
    };
    // What its words sweep on the screen from where they start to where they have risen, in pixels.
    const auto swept = [&](Vector2 at, Vector2 reach) {
        const Vector2 low = Engine::WorldToScreenPoint(Vector3(at - reach, plane), camera);
        const Vector2 high =
            Engine::WorldToScreenPoint(Vector3(at + reach + Vector2(0, rise), plane), camera);
        return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    };
    const auto clearOf = [](const Rect& sweep, const std::vector<Rect>& boxes) {
        return std::ranges::none_of(boxes, [&](const Rect& box) { return sweep.Overlaps(box); });
    };
    // All the way up its rise, it stays whole: on the screen from top to foot, and clear of the interface
    // over the floor, outline and all. Where it can, it keeps clear of busy decor too, though the ends of its
    // words may reach over an edge, which hides less of them than covering a face would.
    const auto readable = [&](Vector2 at, bool overDecor) {
        if (at.y > highest) return false;
        if (!camera) return true;
        const float foot = camera->WorldToViewportPoint(Vector3(at - size / 2.f, plane)).y;
        const float top = camera->WorldToViewportPoint(Vector3(at + size / 2.f + Vector2(0, rise), plane)).y;
        if (foot < edge || top > 1 - edge) return false;
        const float outline = edge * camera->PixelRect().height;
        Rect whole = swept(at, size / 2.f);
        whole = Rect::FromCorners(whole.Min() - outline, whole.Max() + outline);
        return clearOf(whole, covered) &&
               (overDecor || clearOf(swept(at, {size.x * 0.35f, size.y / 2}), busy));
    };

    // Over its spot if it can; else beside the one it would cover, towards the middle of the screen first,
    // and never further, so that it still reads as the spot's; else lower, a text's height at a time, and
    // there beside first, as right over the spot it would cover its passenger's hearts. A text that hangs
    // under its spot, out of the way of what flies up from there, shows as far over it where it finds no
    // room right under it.
    const float side = camera && camera->WorldToViewportPoint(spot).x > 0.5f ? -1.f : 1.f;
    float widest = size.x;
    for (const RisingText* risen : standing) widest = std::max(widest, risen->size.x);
    const float beside = (size.x + widest) / 2 + gap;  // clear of the widest that may be over the spot
    const float step = size.y + gap;
    const float first = std::min(middle.y, highest);
    std::vector<Vector2> tries{{0, first}};  // how far aside, in steps beside, and the height it starts at
    if (middle.y < spot.y)
        for (const float column : {0.f, side, -side}) tries.push_back({column, 2 * spot.y - middle.y});
    for (const float column : {side, -side}) tries.push_back({column, first});
    for (const float lower : {1.f, 2.f, 3.f})
        for (const float column : {side, -side, 0.f}) tries.push_back({column, first - lower * step});
    const auto place = [&](bool overDecor) -> std::optional<Vector2> {
        for (const Vector2& at : tries) {
            const Vector2 placed = stacked(onScreen({middle.x + at.x * beside, at.y}));
            if (readable(placed, overDecor)) return placed;
        }
        return std::nullopt;
    };
    // Where nothing is clear, it starts over its spot on the screen and under the bar, whatever it covers.
    const auto squeezed = [&] {
        Vector2 at = stacked(onScreen({middle.x, first}));
        if (camera) {
            const float foot = camera->WorldToViewportPoint(Vector3(at - size / 2.f, plane)).y;
            const float perUnit = camera->WorldToViewportPoint(Vector3(at + Vector2(0, 1), plane)).y -
                                  camera->WorldToViewportPoint(Vector3(at, plane)).y;
            if (foot < edge && perUnit > 0) at.y += (edge - foot) / perUnit;
        }
        at.y = std::min(at.y, highest);
        return at;
    };
    std::optional<Vector2> found = place(false);
    if (!found) found = place(true);
    const Vector2 placed = found ? *found : squeezed();
    for (const RisingText& risen : risingTexts)
        if (risen.Fading() && meets(risen, placed)) risen.Hurry();
    Transform& transform = canvas.GetTransform();
    transform.SetPosition(transform.Position() + Vector3(placed - middle, 0));
    risingTexts.push_back({canvas, text, placed, size, text.Position().y});
}

bool VFXManager::RisingText::Fading() const {
    const Ref<Animator> animator = text ? text->GetComponent<Animator>() : nullptr;
    const Ref<CanvasGroup> group = text ? text->GetComponent<CanvasGroup>() : nullptr;
    return animator && group && animator->CurrentState().normalizedTime > 0.5f && group->alpha < 1;
}

void VFXManager::RisingText::Hurry() const {
    constexpr float moment = 0.1f;  // s
    const Ref<Animator> animator = text ? text->GetComponent<Animator>() : nullptr;
    if (!animator) return;
    const AnimatorStateInfo state = animator->CurrentState();
    const float left = (1 - state.normalizedTime) * state.length;
    if (left > moment) animator->SetSpeed(animator->Speed() * left / moment);
}

std::vector<Rect> VFXManager::CoveredOnScreen() {
    std::vector<Rect> covered;
    const ObjectiveGauge* gauge = Gauge();
    if (const std::optional<Rect> description = gauge ? gauge->DescriptionOnScreen() : std::nullopt)
        covered.push_back(*description);
    for (const Ref<OverTheFloor>& piece : FindObjectsOfType<OverTheFloor>())
        if (const Ref<RectTransform> rect = piece->GetComponent<RectTransform>())
            covered.push_back(Engine::ScreenRect(*rect));
    return covered;
}

std::vector<Rect> VFXManager::BusyOnScreen() {
    std::vector<Rect> busy;
    const Ref<Camera> camera = PlaneProj::GetMainCamera();
    if (!camera) return busy;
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
    const float barBottom = Engine::ScreenRect(*barRect).Min().y;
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

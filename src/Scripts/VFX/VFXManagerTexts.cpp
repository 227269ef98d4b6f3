// Floating texts, each on a small canvas of its own that rises from a point of the world, and the
// messages in the middle of the screen: those that other parts of the game word, and the start and the
// end of a shift.
#include <algorithm>

#include <fmt/format.h>

#include "Framework/Localization/Localization.h"
#include "Framework/Sound/MusicManager.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Levels/LevelComposition.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Projection/PlaneProjHelper.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/VFX/VFXManager.h"
#include "Scripts/VFX/VFXUI.h"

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

}  // namespace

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

void VFXManager::PlaceReadably(Canvas& canvas, const RectTransform& text, Vector3 spot) {
    std::erase_if(risingTexts, [](const RisingText& risen) { return !risen.canvas; });
    const Vector2 size = text.GetRect().Size() * PlaneProjHelper::CanvasScale;
    float raise = 0;
    for (const RisingText& risen : risingTexts) {
        const Vector2 apart = glm::abs(Vector2(risen.spot - spot));
        if (apart.x < (size.x + risen.size.x) / 2 && apart.y < (size.y + risen.size.y) / 2)
            raise += risen.size.y;
    }
    Transform& transform = canvas.GetTransform();
    Vector3 position = transform.Position() + Vector3(0, raise, 0);

    if (const Ref<Camera> camera = PlaneProj::GetMainCamera()) {
        const float middle = camera->WorldToViewportPoint(position).x;
        const float halfWidth = camera->WorldToViewportPoint(position + Vector3(size.x / 2, 0, 0)).x - middle;
        // Its words may fill the box to its ends, so the box keeps a little clear of the screen's edges.
        const float reach = halfWidth + 0.01f;
        if (halfWidth > 0 && reach < 0.5f) {
            const float shift = std::max(reach - middle, 0.f) - std::max(middle + reach - 1, 0.f);
            position.x += shift / halfWidth * size.x / 2;
        }
    }
    transform.SetPosition(position);
    risingTexts.push_back({canvas, spot, size});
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

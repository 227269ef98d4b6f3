/*
 * Floating texts end through their animation, not through a timer that destroys them. Init links
 * the animator's VFXAnimationState hooks to the text, and when such a state is left, the hook has
 * the text destroy itself and its canvas. The message and the simple text add a delay that sets a
 * trigger on the animator, one by polling in Update and the other with a routine. The generic and
 * score texts add just fields, so their end rests on the animation alone.
 */
#include "Scripts/VFX/VFXUI.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Canvas.h"

ENGINE_REGISTER(VFXUI);
ENGINE_REGISTER(GenericTextFeedbackUI);
ENGINE_REGISTER(TextWithScoreFeedbackUI);
ENGINE_REGISTER(VFXMessageFeedbackUI);
ENGINE_REGISTER(VFXSimpleText);
ENGINE_REGISTER(VFXAnimationState);

namespace {

// The centre message and the simple text were given triggers that differ in case; both stay as they are.
constexpr int messageDisappearTrigger = Animator::StringToHash("disappear");
constexpr int simpleTextDisappearTrigger = Animator::StringToHash("Disappear");

}  // namespace

void VFXUI::Describe(Schema<VFXUI>& schema) {
    schema.Field("parentCanvas", &VFXUI::parentCanvas);
}

Routine VFXUI::Init() {
    // The link is made here at run time; a hook whose parentVFX stays empty does nothing on exit,
    // and the text would remain.
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        for (VFXAnimationState* hook : animator->GetBehaviours<VFXAnimationState>()) hook->parentVFX = this;
    }
    co_await KvoMono::Init();
}

void VFXUI::DestroyVFXAndCanvas() {
    Destroy(GetGameObject());
    if (parentCanvas) Destroy(parentCanvas->GetGameObject());
}

void VFXAnimationState::OnStateExit(Animator&, const AnimatorStateInfo&) {
    if (parentVFX) parentVFX->DestroyVFXAndCanvas();
}

void GenericTextFeedbackUI::Describe(Schema<GenericTextFeedbackUI>& schema) {
    schema.Inherit<VFXUI>().Field("text", &GenericTextFeedbackUI::text);
}

void TextWithScoreFeedbackUI::Describe(Schema<TextWithScoreFeedbackUI>& schema) {
    schema.Inherit<VFXUI>()
        .Field("feedbackText", &TextWithScoreFeedbackUI::feedbackText)
        .Field("scoreText", &TextWithScoreFeedbackUI::scoreText);
}

void VFXMessageFeedbackUI::Describe(Schema<VFXMessageFeedbackUI>& schema) {
    schema.Inherit<VFXUI>()
        .Field("messageText", &VFXMessageFeedbackUI::messageText)
        .Field("animator", &VFXMessageFeedbackUI::animator)
        .Field("particleSystem", &VFXMessageFeedbackUI::particleSystem)
        .Field("delayBeforeDisappearAnimation", &VFXMessageFeedbackUI::delayBeforeDisappearAnimation);
}

Routine VFXMessageFeedbackUI::Init() {
    startTime = Time::Now();
    // Set after startTime, so Update cannot measure the delay from the default 0.
    update = true;
    co_await VFXUI::Init();
}

void VFXMessageFeedbackUI::Update() {
    // The delay is in milliseconds and the clock in seconds. Dividing by 1000.0 keeps the
    // fraction: 1500 gives 1.5, so a start at 12.0 triggers on the first frame after 13.5.
    if (!update || Time::Now() <= startTime + delayBeforeDisappearAnimation / 1000.0) return;
    if (animator) animator->SetTrigger(messageDisappearTrigger);
    update = false;
}

void VFXMessageFeedbackUI::PlayParticles(int particleCount) {
    if (!particleSystem) return;
    particleSystem->GetGameObject().SetActive(true);
    particleSystem->Play();
    // The count is used as a rate over time, not as a total.
    particleSystem->rateOverTime = static_cast<float>(particleCount);
}

void VFXSimpleText::Describe(Schema<VFXSimpleText>& schema) {
    schema.Inherit<VFXUI>()
        .Field("messageText", &VFXSimpleText::messageText)
        .Field("animator", &VFXSimpleText::animator)
        .Field("delayBeforeDisappearAnimation", &VFXSimpleText::delayBeforeDisappearAnimation)
        .Field("autoDisappear", &VFXSimpleText::autoDisappear)
        .Method("MakeDisappear", &VFXSimpleText::MakeDisappear);
}

Routine VFXSimpleText::Init() {
    // autoDisappear is read once, here; changing it later neither starts nor stops the timer.
    if (autoDisappear) StartRoutine(DisappearWhenDue());
    co_await VFXUI::Init();
}

Routine VFXSimpleText::DisappearWhenDue() {
    // The cast comes before the division: 250 gives 0.25 s, where integer division would give 0.
    co_await WaitForSeconds(static_cast<float>(delayBeforeDisappearAnimation) / 1000);
    MakeDisappear();
}

void VFXSimpleText::MakeDisappear() {
    if (animator) animator->SetTrigger(simpleTextDisappearTrigger);
}

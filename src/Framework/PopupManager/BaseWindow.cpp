/*
 * Opens and closes a window by setting animator triggers and letting the animation report back.
 * Entering and leaving the opening state calls OnOpening and OnOpened, and the closing state does
 * the same with OnClosing and OnClosed. Without the trigger, Open and Close call the same steps
 * themselves, so callbacks, input and activation follow one path. The flags record how far this
 * has come, so that Open can cancel a close under way.
 */
#include "Framework/PopupManager/BaseWindow.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/GraphicRaycaster.h"

namespace Kvo {
namespace {

/// By value, since a callback may replace itself.
void Run(BaseWindow::Callback callback) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) callback();
}

}  // namespace

ENGINE_REGISTER(BaseWindow);
ENGINE_REGISTER(SubMenuBaseWindow);
ENGINE_REGISTER(BaseWindowOpenedState);
ENGINE_REGISTER(BaseWindowClosedState);

void BaseWindow::Describe(Schema<BaseWindow>& schema) {
    using Action = void (BaseWindow::*)();
    // The Action type picks the overloads without a callback, which would otherwise be ambiguous
    // here.
    schema.Field("reuseWindow", &BaseWindow::reuseWindow)
        .Field("overrideParentCanvas", &BaseWindow::overrideParentCanvas)
        .Method("Open", Action{&BaseWindow::Open})
        .Method("Close", Action{&BaseWindow::Close});
}

std::string_view BaseWindow::HashToString(int id) {
    switch (id) {
        case animatorOpenTrigger: return "open";
        case animatorCloseTrigger: return "close";
        case animatorForceCloseTrigger: return "forceClose";
        default: return "UNKNOWN";
    }
}

void BaseWindow::Open(Callback whenOpened) {
    // Read before SetActive below, which can change the answer.
    const bool wasActive = GetGameObject().IsActiveInHierarchy();
    isOpening = true;
    askedToClose = false;
    onOpened = std::move(whenOpened);
    GetGameObject().SetActive(true);

    // True only once OnClosing has run. If the closing state has not begun, there is nothing to
    // cancel, and resetting the close trigger is enough.
    cancelClose = isClosing;
    if (cancelClose) {
        Log::Warning("Closing {} has been cancelled!", Name());
        // Deactivation took the animator out of its closing state without a word.
        if (!wasActive) OnClosed();
    }

    ResetTrigger(animatorCloseTrigger);
    // With the trigger set, the animator's states call the steps later; otherwise both run now, in
    // the same order.
    if (SetTrigger(animatorOpenTrigger)) return;
    OnOpening();
    OnOpened();
}

void BaseWindow::Close(Callback whenClosed) {
    askedToClose = true;
    // A close asked for after a reopening counts again, so OnClosed will deactivate the object.
    cancelClose = false;
    onClosed = std::move(whenClosed);
    ResetTrigger(animatorOpenTrigger);
    if (SetTrigger(animatorCloseTrigger)) return;
    OnClosing();
    OnClosed();
}

void BaseWindow::OpenThenEnableCanvasAtNextFrame() {
    // Hidden before it opens, so that no frame shows it until the routine turns the canvas back
    // on.
    SetVisible(false);
    Open();
    StartRoutine(ShowAtNextFrame());
}

Routine BaseWindow::ShowAtNextFrame() {
    co_await NextFrame();
    SetVisible(true);
}

void BaseWindow::ForceClose() {
    animator()->SetTrigger(animatorForceCloseTrigger);
    // Lets the animator act on the trigger while the object is still active. Unlike Open and
    // Close, this needs an animator.
    animator()->Advance(Time::Delta());
    GetGameObject().SetActive(false);
    // Otherwise the next Open would take this for a close to cancel.
    isClosing = false;
}

void BaseWindow::SetVisible(bool visible) {
    GetComponent<Canvas>()->SetEnabled(visible);
}

bool BaseWindow::IsVisible() const {
    return GetComponent<Canvas>()->IsEnabled();
}

Ref<Animator> BaseWindow::animator() {
    if (!cachedAnimator) cachedAnimator = GetComponent<Animator>();
    return cachedAnimator;
}

bool BaseWindow::SetOrResetTrigger(bool set, Animator::Id id) {
    // False tells Open and Close to run the steps themselves. A missing animator and a missing
    // parameter count alike.
    if (!animator() || !animator()->HasParameter(id)) return false;
    set ? animator()->SetTrigger(id) : animator()->ResetTrigger(id);
    return true;
}

void BaseWindow::SetAnimSpeed(float speed) {
    if (cachedAnimator) cachedAnimator->SetSpeed(speed);
}

void BaseWindow::AllowInput(bool allowed) {
    if (const auto raycaster = GetComponent<GraphicRaycaster>()) raycaster->SetEnabled(allowed);
}

void BaseWindow::OnOpening() {
    AllowInput(false);
    TrackOpening();
}

void BaseWindow::OnOpened() {
    isOpening = false;
    // Before the callback: if that closes a window without triggers, OnClosing turns input off and
    // it must stay off.
    AllowInput(true);
    Run(onOpened);
}

void BaseWindow::OnClosing() {
    isClosing = true;
    AllowInput(false);
    TrackClosing();
}

void BaseWindow::OnClosed() {
    // A cancelled close leaves the object active, as it has been opened again.
    if (!cancelClose) GetGameObject().SetActive(false);
    // Before the callback, which may well open the window again.
    cancelClose = isClosing = askedToClose = false;
    Run(onClosed);
    if (!reuseWindow) Destroy(GetGameObject());
}

void BaseWindowOpenedState::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (WindowOf(animator)) window->OnOpening();
}

void BaseWindowOpenedState::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    if (WindowOf(animator)) window->OnOpened();
}

Ref<BaseWindow> BaseWindowOpenedState::WindowOf(const Animator& animator) {
    // Looked up once and then kept. While there is none, each entry and exit logs an error and
    // skips its step.
    if (!window) window = animator.GetComponent<BaseWindow>();
    if (!window) Log::Error("Animator {} has no BaseWindow component", animator.Name());
    return window;
}

void BaseWindowClosedState::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    // Looked up on each entry, so that the exit closes the window whose closing began here.
    // Without one, both do nothing.
    baseWindow = animator.GetComponent<BaseWindow>();
    if (baseWindow) baseWindow->OnClosing();
}

void BaseWindowClosedState::OnStateExit(Animator&, const AnimatorStateInfo&) {
    if (baseWindow) baseWindow->OnClosed();
}

}  // namespace Kvo

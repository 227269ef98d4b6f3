/*
 * Runs a balloon's life through animator triggers. Init plays the opening, OnOpened releases the
 * waiting callbacks, and Close only starts the closing animation. BalloonDestroyedState then
 * destroys the balloon and its canvas when its state is left.
 */
#include "Scripts/Balloons/Balloon.h"

ENGINE_REGISTER(Balloon);
ENGINE_REGISTER(BalloonDestroyedState);

void Balloon::Describe(Schema<Balloon>& schema) {
    schema.Field("pointable", &Balloon::pointable)
        .Field("wobbles", &Balloon::wobbles)
        .Field("zPosition", &Balloon::zPosition)
        .Field("balloonAnimator", &Balloon::balloonAnimator)
        .Method("OnOpened", &Balloon::OnOpened)
        .Method("Close", &Balloon::Close);
}

Routine Balloon::Init() {
    // Each end state must know its balloon before it is left, since OnStateExit does nothing
    // without one.
    for (BalloonDestroyedState* state : BalloonAnimator()->GetBehaviours<BalloonDestroyedState>())
        state->parentBalloon = this;
    BalloonAnimator()->SetTrigger(wobbles ? "OpenWobble" : "Open");
    return KvoMono::Init();
}

void Balloon::Close() {
    BalloonAnimator()->SetTrigger("Close");
}

void Balloon::OnOpened() {
    // Set before the callbacks run, so that one registered from inside a callback runs at once
    // instead of joining a list that has already been taken.
    hasBeenOpened = true;
    // A callback may open or close balloons, this one too: take the list before running it.
    for (const auto& callback : std::exchange(onOpened, {})) callback();
}

void Balloon::SetOpenCallback(std::function<void()> callback) {
    if (hasBeenOpened) {
        callback();
    } else {
        onOpened.push_back(std::move(callback));
    }
}

void Balloon::DestroyBalloonAndCanvas() {
    Destroy(GetGameObject());
    if (parentCanvas) Destroy(parentCanvas->GetGameObject());
}

Ref<Animator> Balloon::BalloonAnimator() {
    // Looked up on first use when the field was not filled in.
    if (!balloonAnimator) balloonAnimator = GetComponent<Animator>();
    return balloonAnimator;
}

void BalloonDestroyedState::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {
    if (parentBalloon) parentBalloon->DestroyBalloonAndCanvas();
}

/*
 * Turns pointer drags on a cursor image into a progress from 0 to 1, and closes the popup once
 * that progress suffices. Pointer events reach the GestureAction, which converts the screen point
 * to a world point and, if the finger is near the cursor, hands over to the kind's OnDragMove.
 * Progress is kept in the popup alone: the action reads and writes it through its owner. Update
 * then decides on completion, once a frame. Open has to come before InitWithParams, since it
 * clears the progress that the set-up may already fill.
 */
#include "Scripts/Gestures/BaseGesture.h"

#include <algorithm>
#include <utility>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/Localization.h"
#include "Framework/PointerManager/PointerManager.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Gestures/SimpleGameGauge.h"

using Kvo::GameEventSystem;
using Kvo::PointerManager;

ENGINE_REGISTER(BaseGesture);

void BaseGesture::Describe(Schema<BaseGesture>& schema) {
    schema.Inherit<PopupBaseWindow>()
        .Field("cursorImage", &BaseGesture::cursorImage)
        .Field("countText", &BaseGesture::countText)
        .Field("ant", &BaseGesture::ant)
        .Field("simpleGameGauge", &BaseGesture::simpleGameGauge)
        .Field("antCount", &BaseGesture::antCount)
        .Field("antSpeed", &BaseGesture::antSpeed)
        .Field("arrowFill", &BaseGesture::arrowFill)
        .Field("picture", &BaseGesture::picture)
        .Field("gameplayAnimator", &BaseGesture::gameplayAnimator)
        .Field("dragText", &BaseGesture::dragText)
        .Field("touchText", &BaseGesture::touchText)
        .Field("clickText", &BaseGesture::clickText)
        .Field("rubText", &BaseGesture::rubText)
        .Field("onStrokeSFX", &BaseGesture::onStrokeSFX)
        .Field("onWrongStrokeSFX", &BaseGesture::onWrongStrokeSFX)
        .Field("toleranceCursorDistance", &BaseGesture::toleranceCursorDistance);
}

void BaseGesture::InitWithParams(const GestureParameters& parameters) {
    heroAnimation = parameters.heroAnimation;
    animationProgressType = parameters.animationProgress;
    if (!cursorText && cursorImage) cursorText = cursorImage->GetGameObject().GetComponentInChildren<Text>();
    if (cursorText) {
        Kvo::TextKey label = dragText;
        if (parameters.IsTouch()) label = Input::IsTouch() ? touchText : clickText;
        // Tested last, so a gauge swipe reads dragText's replacement rubText even if the
        // parameters also count as touch.
        if (parameters.gestureType == GestureType::GaugeSwipe) label = rubText;
        cursorText->SetText(Kvo::Localization::Localize(label));
    }
    toleranceDistance2 = toleranceCursorDistance * toleranceCursorDistance;
    InitAnts(parameters);
    if (simpleGameGauge) simpleGameGauge->InitWithParams(parameters, *this);
    CreateGestureAction(parameters);
    completed = false;
    soundsItsEnd = true;
}

// Handlers stay registered after a completion, so a popup that is used again calls them again
// until their owner removes them. One owner may add several; removal drops them all.
void BaseGesture::AddOnGestureComplete(const void* owner, std::function<void()> handler) {
    onGestureComplete.emplace_back(owner, std::move(handler));
}

void BaseGesture::RemoveOnGestureComplete(const void* owner) {
    std::erase_if(onGestureComplete, [&](const auto& entry) { return entry.first == owner; });
}

void BaseGesture::Complete() {
    // Tested before the flag is set below, so a gesture that is already completed does not sound a
    // second time.
    if (!completed && soundsItsEnd) Kvo::SFXSingletonPlayer::StaticPlay(onStrokeSFX, audioMixerGroup);
    completed = true;
    Close();
    // Its game pops the next gesture at once, over this one as it shrinks away.
    LeaveStack();
    RunHandlers();
}

// Fills the progress directly, so handlers read 1 but no onGestureProgress is raised.
void BaseGesture::CheatFinish() {
    totalProgress = 1;
    Complete();
}

void BaseGesture::RunHandlers() {
    // A handler may add or remove others, and the next gesture may be this very object.
    const auto handlers = onGestureComplete;
    // Because this walks a copy, a handler removed during the run still gets its call, and one
    // added during it waits for the next completion.
    for (const auto& [owner, handler] : handlers) handler();
}

void BaseGesture::SetCountToGo(int count) {
    countToGo = count;
    // A disabled counter is left alone. Reaching 0 disables it, and BaseInit enables it again for
    // a loop.
    if (countText && countText->IsEnabled()) {
        countText->SetText(fmt::format("x{}", count));
        countText->SetEnabled(count > 0);
        Tweens::PunchScale(countText->GetTransform(), Vector3(0.5f), 0.5f, 1, 0.5f);
    }
    if (count == 0) SetTotalProgress(1);
}

void BaseGesture::SetTotalProgress(float progress) {
    progress = std::clamp(progress, 0.f, 1.f);
    // Compared before the new value is stored. One rise marks the whole stroke as gained: going
    // from 0.3 to 0.5 and draining to 0.4 still counts. The stuck timer's push does not.
    if (progress > totalProgress && gestureAction && !gestureAction->Forcing()) strokeGained = true;
    if (progress != totalProgress) {
        totalProgress = progress;
        GameEventSystem::Events().onGestureProgress.Invoke(this);
    }
    if (cursorImage) cursorImage->SetEnabled(totalProgress < 1);
    if (cursorText) cursorText->SetEnabled(totalProgress < 1);
}

float BaseGesture::AnimProgess() const {
    return gestureAction ? gestureAction->AnimProgress() : totalProgress;
}

void BaseGesture::PlaceAtScreenPoint(Vector2 point) {
    const auto& rect = *GetComponent<RectTransform>();
    if (const auto world = ScreenToWorldPoint(rect, point, CameraOf(rect)))
        GetTransform().SetPosition({world->x, world->y, GetTransform().Position().z});
}

void BaseGesture::ShowPicture(const AssetPtr<Sprite>& sprite) {
    if (!picture) return;
    picture->sprite = sprite;
    picture->SetEnabled(sprite != nullptr);
}

void BaseGesture::Open() {
    // Before the host sets it up: an opening that comes later must not wipe a gauge's first progress.
    totalProgress = 0;
    PopupBaseWindow::Open();
}

void BaseGesture::OnOpening() {
    PopupBaseWindow::OnOpening();
    auto events = GameEventSystem::Context(this);
    events->pauseChanged.AddListener(this, &BaseGesture::OnPauseChanged);
}

void BaseGesture::OnClosed() {
    GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnClosed();
}

// A popup disabled under the finger may get no exit or end of drag, so the pointer block is
// released here.
void BaseGesture::OnDisable() {
    PointerManager::Block(PointerManager::BaseGesture, false);
}

void BaseGesture::SetVisible(bool visible) {
    PopupBaseWindow::SetVisible(visible && !paused);
}

void BaseGesture::OnPauseChanged(bool isPaused) {
    // Stored first, because SetVisible reads it; until the pause ends, any request to show the
    // popup keeps it hidden.
    paused = isPaused;
    SetVisible(!isPaused);
}

void BaseGesture::Update() {
    // With a tolerance of 0.8, a progress of 0.85 completes only when the pointer is up, so the
    // player can carry on to the end; 1 completes at once, even while held.
    if (!completed && gestureAction && totalProgress >= gestureAction->gameTolerance &&
        (totalProgress >= 1 || !Input::PointerHeld())) {
        // If the finger is still dragging, this makes OnDrag ignore the rest of that drag.
        gestureAction->transitionState = gestureAction->CursorDraged();
        Complete();
    }
    // Runs after the completion check, so the finishing stroke is heard only through Complete. The
    // exchange comes first in the condition to clear the flag in either case.
    if (std::exchange(strokeEnded, false) && !completed)
        Kvo::SFXSingletonPlayer::StaticPlay(strokeGained ? onStrokeSFX : onWrongStrokeSFX, audioMixerGroup);
    UpdateAnts();
}

void BaseGesture::InitAnts(const GestureParameters& parameters) {
    antProgress = 0;
    shouldUpdateAnts = false;
    if (!ant || antCount <= 0) return;
    shouldUpdateAnts = !parameters.IsTouch();
    Transform& nest = *ant->GetTransform().Parent();
    nest.GetGameObject().SetActive(shouldUpdateAnts);
    // Built once and kept for later set-ups. Children already in the nest are used first: with one
    // child and an antCount of 5, four are cloned.
    if (ants.empty()) {
        for (int i = 0; i < nest.ChildCount(); ++i) ants.emplace_back(nest.GetChild(i).GetGameObject());
        while (static_cast<int>(ants.size()) < antCount) ants.push_back(Instantiate(*ant, &nest));
        if (nest.ChildCount() != antCount) Log::Error("What ? wrong ants count");
    }
}

void BaseGesture::UpdateAnts() {
    if (!shouldUpdateAnts || !gestureAction || ants.empty()) return;
    if (totalProgress >= 1) return ant->GetTransform().Parent()->GetGameObject().SetActive(false);
    antProgress += antSpeed * Time::Delta();
    if (antProgress > 1) antProgress = 0;
    const auto n = static_cast<float>(ants.size());
    for (std::size_t k = 0; k < ants.size(); ++k) {
        if (const Ref<GameObject>& one = ants[ants.size() - 1 - k])
            one->GetTransform().SetPosition(
                gestureAction->GetAntPos((antProgress + static_cast<float>(k)) / n));
    }
}

float BaseGesture::GestureAction::AnimProgress() const {
    return Progress();
}

// Needs a cursor image. The owner must be set before SetProgress, which goes through it, and the
// counter enabled before SetCountToGo, which writes only to an enabled one.
void BaseGesture::GestureAction::BaseInit(BaseGesture& gesture, const GestureParameters& parameters) {
    autoFinishWhenStuck = parameters.autoFinishWhenStuck;
    rectTransform = GetComponent<RectTransform>();
    owner = &gesture;
    SetEnabled(true);
    moveThisTransform = &gesture.cursorImage->GetTransform();
    SetProgress(0);
    gameTolerance = parameters.gameTolerance == 0 ? 0.8f : parameters.gameTolerance;
    const Ref<Text>& counter = gesture.countText;
    if (counter) counter->SetEnabled(parameters.IsLoop());
    // A gesture without loops gets 1, since a count of 0 would fill the progress at once.
    gesture.SetCountToGo(parameters.IsLoop() ? parameters.repeatCount : 1);
    increaseCurve = parameters.increaseCurve;
    gesture.wantedCount = gesture.countToGo;
}

float BaseGesture::GestureAction::Z() const {
    return owner->GetTransform().Position().z;
}

void BaseGesture::GestureAction::SetHandlePosition(Vector2 position) {
    moveThisTransform->SetPosition({position.x, position.y, Z()});
}

// Compares squares to avoid a root. With a tolerance of 0.25 the limit is 0.0625: an offset of
// (0.2, 0.1) gives 0.05 and drags, (0.2, 0.2) gives 0.08 and does not.
bool BaseGesture::GestureAction::IsFingerInPositionToDrag() const {
    const Vector3 cursor = HandlePosition();
    const Vector2 apart = Vector2(cursor.x, cursor.y) - fingerPosition;
    return glm::dot(apart, apart) < owner->toleranceDistance2;
}

// Letting go starts the stuck timer and dragging again cancels it. A second release while it runs
// does not restart the wait.
void BaseGesture::GestureAction::SetCursorDraged(bool dragged) {
    cursorDragged = dragged;
    PointerManager::Block(PointerManager::BaseGesture, dragged || pointerOnCursor);
    if (!autoFinishWhenStuck) return;
    if (dragged) {
        // Stopped in the middle of its push, the routine would leave the gauge undrained for good.
        safetyClose.Stop();
        forcing = false;
    } else if (!safetyClose.IsRunning()) {
        safetyClose = StartRoutine(SafetyClose());
    }
}

// Waits two seconds, then pushes every frame until full. While forcing is set, UpdateGauge does
// not drain against the push.
Routine BaseGesture::GestureAction::SafetyClose() {
    co_await WaitForSeconds(2);
    forcing = true;
    while (Progress() < 1) {
        ForceProgress(0.5f);
        co_await NextFrame();
    }
    forcing = false;
}

void BaseGesture::GestureAction::UpdateGauge(float decreaseSpeed) {
    const float progress = Progress();
    // A full gauge is not drained, so it is still at 1 when Update looks at it.
    if (forcing || progress <= 0 || progress >= 1) return;
    SetProgress(std::max(0.f, progress - Time::Delta() * decreaseSpeed));
}

// If the point has no place on the plane, the finger keeps its last position.
void BaseGesture::GestureAction::MoveFinger(Vector2 screenPoint) {
    if (const auto world = ScreenToWorldPoint(*rectTransform, screenPoint, CameraOf(*rectTransform)))
        fingerPosition = {world->x, world->y};
}

void BaseGesture::GestureAction::OnPointerEnter(const PointerEvent&) {
    pointerOnCursor = true;
    PointerManager::Block(PointerManager::BaseGesture, true);
}

void BaseGesture::GestureAction::OnPointerExit(const PointerEvent&) {
    pointerOnCursor = false;
    // Leaving the cursor in mid-drag keeps the block, as a fast finger can outrun it.
    PointerManager::Block(PointerManager::BaseGesture, CursorDraged());
}

void BaseGesture::GestureAction::OnBeginDrag(const PointerEvent&) {
    owner->BeginStroke();
    transitionState = false;
    SetCursorDraged(true);
}

void BaseGesture::GestureAction::OnDrag(const PointerEvent& event) {
    if (transitionState || Progress() >= 1) return;
    MoveFinger(event.position);
    if (IsFingerInPositionToDrag()) OnDragMove();
}

void BaseGesture::GestureAction::OnEndDrag(const PointerEvent&) {
    // Only marks the end; the sound waits for Update, when the release has had its effect.
    owner->EndStroke();
    SetCursorDraged(false);
    transitionState = false;
    PointerManager::Block(PointerManager::BaseGesture, pointerOnCursor);
}

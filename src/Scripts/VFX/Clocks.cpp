/*
 * Drives two clock displays from level time and hides a canvas during a pause. The clocks work out
 * their hands from the current time in each update instead of adding up steps. The work clock
 * needs its two times set from outside, while the decay clock copies its times from parentButton.
 * The decay clock closes when the item has decayed, or earlier when its button is pressed.
 */
#include "Scripts/VFX/Clocks.h"

#include "Engine/Animation/Tween.h"
#include "Framework/Core/WaitForMilliseconds.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Products/SelfCookingItemButton.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(WorkClock_UI);
ENGINE_REGISTER(DecayClock_UI);
ENGINE_REGISTER(HeartVFXCanvas);

namespace {

// From 1000 to 3000, a now of 1500 gives 0.25 and 3500 is clamped to 1. The early return avoids a
// division by zero.
float Share(int from, int to, int now, float whenEqual) {
    if (to == from) return whenEqual;
    return std::clamp(static_cast<float>(now - from) / static_cast<float>(to - from), 0.f, 1.f);
}

void Turn(RectTransform& pointer, float turns) {
    pointer.SetLocalEulerAngles({0, 0, -360 * turns});
}

}  // namespace

void WorkClock_UI::Describe(Schema<WorkClock_UI>& schema) {
    schema.Field("filledImage", &WorkClock_UI::filledImage)
        .Field("clockPointer", &WorkClock_UI::clockPointer);
}

void WorkClock_UI::Update() {
    const int now = LevelScheduler::levelTime();
    // EndTime has to be set before the first update, since its default of 0 counts as already
    // over.
    if (now >= EndTime) {
        if (const Ref<Transform> parent = GetTransform().Parent()) return Destroy(parent->GetGameObject());
        return Destroy(GetGameObject());
    }
    const float share = Share(StartTime, EndTime, now, 0);
    if (filledImage) filledImage->SetFillAmount(share);
    if (clockPointer) Turn(*clockPointer, share);
}

void DecayClock_UI::Describe(Schema<DecayClock_UI>& schema) {
    using Self = DecayClock_UI;
    schema.Field("backgroundImage", &Self::backgroundImage)
        .Field("normalBGSprite", &Self::normalBGSprite)
        .Field("readyBGSprite", &Self::readyBGSprite)
        .Field("clockPointer", &Self::clockPointer)
        .Field("PauseDuration", &Self::PauseDuration)
        .Field("animateSuccess", &Self::animateSuccess);
}

void DecayClock_UI::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->selfCookingItemButtonPressed.AddListener(this, &DecayClock_UI::OnItemTaken);
}

void DecayClock_UI::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void DecayClock_UI::InitTimes() {
    StartTime = parentButton->selfCookingStartTimeInLevel;
    CookingDuration = parentButton->selfCookingDuration;
    ReadyDuration = parentButton->readyDuration;
    DecayDuration = parentButton->decayDuration;
}

void DecayClock_UI::Update() {
    // If the item's own start is still -1, the copy is repeated in the next update.
    if (StartTime == -1 && parentButton) InitTimes();
    if (isPaused || StartTime == -1) return;
    const int now = LevelScheduler::levelTime();
    // Each of these is the end of a phase. With a start of 1000 and durations of 3000, 6000 and
    // 3000, they are 4000, 10000 and 13000; at 7000 the hand is at 1/3 + 0.5/3, half a turn.
    const int cooked = StartTime + CookingDuration;
    const int ready = cooked + ReadyDuration;
    const int decayed = ready + DecayDuration;
    if (now >= decayed) {
        // Update keeps running during the closing animation, so the flag stops it from starting
        // another.
        if (!isClosing) StartRoutine(ScaleDownAndClose(false));
        return;
    }
    float turns = 0;
    if (now < cooked) {
        turns = Share(StartTime, cooked, now, 0) / 3;
    } else if (now < ready) {
        turns = 1.f / 3 + Share(cooked, ready, now, 0) / 3;
    } else {
        turns = 2.f / 3 + Share(ready, decayed, now, 0) / 3;
    }
    if (backgroundImage)
        backgroundImage->sprite = now >= cooked && now < ready ? readyBGSprite : normalBGSprite;
    if (clockPointer) Turn(*clockPointer, turns);
}

void DecayClock_UI::OnItemTaken(Ref<SelfCookingItemButton> button) {
    if (button != parentButton) return;
    // Stops Update from overwriting the sprite during the blink and from starting the closing of a
    // decayed item.
    isPaused = true;
    if (animateSuccess) {
        StartRoutine(ScaleDownAndClose(true));
    } else {
        DestroyWithParent();
    }
}

Routine DecayClock_UI::ScaleDownAndClose(bool success) {
    isClosing = true;
    if (PauseDuration > 0 && success && backgroundImage) {
        for (int i = 0; i < 6; ++i) {
            backgroundImage->sprite = i % 2 == 0 ? normalBGSprite : readyBGSprite;
            // Integer division: 1000 gives six waits of 166 ms.
            co_await Kvo::WaitForMilliseconds(PauseDuration / 6);
        }
    }
    Tweens::Scale(GetTransform(), Vector3(1.4f), 0.1f);
    // Lasts as long as the tween, which is not awaited itself; without the wait, the shrinking
    // would begin at once.
    co_await WaitForSeconds(0.1f);
    Tweens::Scale(GetTransform(), Vector3(0), 0.5f);
    co_await WaitForSeconds(0.5f);
    DestroyWithParent();
}

void DecayClock_UI::DestroyWithParent() {
    const Ref<Transform> parent = GetTransform().Parent();
    Destroy(parent ? parent->GetGameObject() : GetGameObject());
}

void HeartVFXCanvas::OnEnable() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    auto events = GameEventSystem::Context(this);
    events->pauseChanged.AddListener([this](bool paused) {
        // Only the canvas is switched off. Disabling the object would run OnDisable and drop this
        // listener, and the end of the pause would go unheard.
        if (_canvas) _canvas->SetEnabled(!paused);
    });
}

void HeartVFXCanvas::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

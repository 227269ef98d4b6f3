/*
 * Watches the screen's aspect and reframes the level when it changes. Loading a level starts the
 * polling routine, which hands the nearest preset to OnRatioChange; that swaps the top bar,
 * resizes the cameras, lays out PlaneProj again and then emits ratioChanged. ScreenMaxRatio works
 * apart from this and caps the resolution once.
 */
#include "Scripts/Application/ScreenRatio.h"

#include "Engine/Platform/Display.h"
#include "Engine/Rendering/Screen.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/SceneObjectExtensions.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Scripts/Application/CameraGroup.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Shift/LevelScheduler.h"

ENGINE_REGISTER(ScreenRatio);
ENGINE_REGISTER(ScreenMaxRatio);
ENGINE_REGISTER(NotchUIMover);

void ScreenRatio::Describe(Schema<ScreenRatio>& schema) {
    schema.Field("updateTime", &ScreenRatio::updateTime);
}

void ScreenRatio::OnRatioChange(const sScreenRatio& newRatio) {
    // Without a scheduler the bar and its recorded template stay as they are, so the next change
    // of ratio compares them again.
    if (newRatio.barTemplate != currentBarTemplate && LevelScheduler::Instance())
        ReplaceBar(newRatio.barTemplate);
    Camera::Main()->GetComponent<CameraGroup>()->SetOrthographicSize(newRatio.cameraZoom);
    PlaneProj::Instance()->Setup();
    PlaneProj::Instance()->SetAllPositions();
    // Emitted last, so that listeners find the cameras and PlaneProj already updated.
    Kvo::GameEventSystem::Events().ratioChanged.Emit();
}

void ScreenRatio::Awake() {
    auto events = Kvo::GameEventSystem::Context(this);
    events->levelLoaded.AddListener(this, &ScreenRatio::OnLevelLoaded);
}

void ScreenRatio::OnDestroy() {
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}

void ScreenRatio::OnLevelLoaded(const LevelComposition& level) {
    // The scheduler may not have heard of the level yet.
    inGameIntro = level.balancing && level.balancing->isGameIntro;
    // The routine never ends by itself, so the previous one is stopped first; otherwise each level
    // would add another loop.
    Kvo::StopAndStartRoutine(*this, polling, Poll());
}

Routine ScreenRatio::Poll() {
    while (true) {
        // The initial -1 makes the first look count as a change. The stored aspect moves only when
        // a change is accepted, so small steps add up: from 1.770, 1.777 is ignored but 1.784 is
        // not.
        if (const float screenRatio = Screen::Aspect(); std::abs(previousScreenRatio - screenRatio) > 0.01f) {
            previousScreenRatio = screenRatio;
            OnRatioChange(ApplicationParameters::Get().NearestRatio(screenRatio));
        }
        co_await WaitForSeconds(updateTime);
    }
}

void ScreenRatio::ReplaceBar(Ref<Kvo::BaseWindow> barTemplate) {
    // During the game intro no bar is opened, and an open one is destroyed directly instead of
    // through ForceClose.
    if (inGameIntro) {
        if (currentBar) Destroy(currentBar->GetGameObject());
        return;
    }
    if (currentBar) currentBar->ForceClose();
    currentBarTemplate = barTemplate;
    currentBar = barTemplate ? Kvo::PopupManager::PopWindow(barTemplate) : nullptr;
}

void ScreenMaxRatio::Start() {
    const float maxRatio = ApplicationParameters::Get().maxRatio;
    if (Screen::Aspect() <= maxRatio) return;
    // The height is kept and the width cut: with a limit of 2, a 2400 x 1080 screen becomes 2160 x
    // 1080.
    const int width = static_cast<int>(maxRatio * static_cast<float>(Screen::Height()));
    Log::Info("Forcing screen resolution to :{} x {}", width, Screen::Height());
    Display::Get().resolution = {width, Screen::Height()};
}

void NotchUIMover::Describe(Schema<NotchUIMover>& schema) {
    schema.Field("modelNames", &NotchUIMover::modelNames).Field("position", &NotchUIMover::position);
}

/*
 * Boots the game, enters levels and waits for conditions or named events by stepping the engine.
 * Each wait for an event adds a listener under an owner of its own and removes it afterwards,
 * while Record keeps its listeners under the test itself.
 */
#include "Support/GameTest.h"

#include "Engine/Audio/AudioSource.h"
#include "Framework/EventSystem/EventHolderHelper.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Levels/GameStart.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::GameEventSystem;

namespace {

// An unknown name throws here, instead of leaving the test to wait for an event that can never
// come. The scope ties the listener to its owner, by which it can be unregistered later.
void Listen(Kvo::EventOwner owner, std::string_view event, std::function<void()> listener) {
    const Kvo::EventInfo* info = Kvo::EventHolderHelper::GetEventFieldInfo(event);
    if (!info) throw std::invalid_argument(fmt::format("there is no event {}", event));
    const auto scope = GameEventSystem::Context(owner);
    Kvo::EventHolderHelper::AddListener(*info, [listener](const Kvo::AnyPayload&) { listener(); });
}

}  // namespace

void GameTest::Boot() {
    Scenes::Load(LevelsManifest::Get().startScene.path);
    StepThroughLoading();
}

void GameTest::EnterLevel(std::string_view levelName) {
    if (!GameStart::HasBeenInstantiated()) Boot();
    LevelsManifest::StartLevel(Level(levelName));
    StepThroughLoading();
}

void GameTest::StepThroughLoading() {
    StepUntilEvent("requestCloseLoadingScreen");  // an earlier closing that is cut short reports too
    StepUntilEvent("loadingScreenClosed");
}

void GameTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each step, so one that already holds costs no frame.
    for (const double end = Time::RealNow() + seconds; !condition(); runtime->Step(secondsPerStep)) {
        if (Time::RealNow() > end) throw std::runtime_error("what the test waits for does not happen");
    }
}

void GameTest::StepUntilEvent(std::string_view event, float seconds) {
    // The flag's address serves as the owner. The listener shares the flag, so it stays valid even
    // if StepUntil throws and the listener is left registered.
    const auto raised = std::make_shared<bool>(false);
    Listen(raised.get(), event, [raised] { *raised = true; });
    StepUntil([&] { return *raised; }, seconds);
    GameEventSystem::UnregisterFromAllEvents(raised.get());
}

std::vector<std::string> GameTest::PlayingClips() {
    std::vector<std::string> clips;
    for (const Ref<AudioSource>& source : FindObjectsOfType<AudioSource>())
        if (source->Clip()) clips.push_back(source->Clip()->Name());
    return clips;
}

void GameTest::Record(const std::vector<std::string>& events) {
    for (const std::string& event : events) {
        Listen(this, event, [this, event] {
            // Both lists grow together, so an index into one fits the other.
            heard.push_back(event);
            heardAt.push_back(LevelScheduler::levelTime());
        });
    }
}

/*
 * Plays one level over and over to show that nothing piles up. Each round starts the level, pauses
 * it, restarts it and leaves it for the world map; then a census of scenes, assets, components and
 * event listeners must equal the one taken after the first round. Where the build counts heap
 * bytes, growth that the census can't see is limited too.
 */
#include <map>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// The two conditions are nested because a preprocessor without __has_feature could not parse the
// call if both stood in one line.
#define TILDA_HEAP_IS_COUNTED 1
#endif
#endif

#include "Engine/Assets/Library.h"
#include "Framework/EventSystem/EventHolderHelper.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Shift/PauseManager.h"
#include "Support/GameTest.h"

namespace {

using testing::ElementsAre;
using EnduranceTest = GameTest;

/// How many there are of all that could pile up.
std::map<std::string, int> Census() {
    std::map<std::string, int> counts = {{"scenes", static_cast<int>(Scenes::Loaded().size())},
                                         {"assets", Global<Library>().AssetCount()}};
    // Inactive components are counted as well, since a hidden object left behind is still a leak.
    for (const Component* component : FindComponents(IsA<Component>, Inactive::Include))
        ++counts[ShortTypeName(typeid(*component))];
    for (const Kvo::EventInfo& event : Kvo::EventHolderHelper::EventInfos())
        counts[event.name] = event.of(Kvo::GameEventSystem::Events()).ListenerCount();
    return counts;
}

/// Bytes in use on the heap, where the build keeps count; 0 elsewhere.
std::size_t HeapBytes() {
#ifdef TILDA_HEAP_IS_COUNTED
    return __sanitizer_get_current_allocated_bytes();
#else
    // With 0 on both sides, the comparison at the end of the test holds by itself.
    return 0;
#endif
}

TEST_F(EnduranceTest, ALevelCanBePlayedPausedRestartedAndLeftFiftyTimesWithNothingLeftOver) {
    Write("Locations/CheckIn/Levels/CheckIn_02.scene.yaml", R"(
        - template: Levels/LevelDesign
          LevelCustomerList: { customerList: [{ at: 0.6, orders: [Desk] }, { at: 60, orders: [Desk] }] }
          EventEmitter: { eventsSource: [{ eventName: tellStoryAsked }] }
          LevelTimeTrigger: { fixedTimeTriggers: [{ time: 800, OnReachedLevelTime: EventEmitter.EmitAll }] })");
    Boot();
    EXPECT_EQ(LevelScheduler::RunningLevel(), Level("CheckIn_01"));
    Record({"loadingScreenOpened", "startOfShift", "spawnCustomer", "tellStoryAsked", "levelLeft"});
    secondsPerStep = 0.1f;

    std::map<std::string, int> afterFirst;
    std::size_t heapAfterTen = 0;
    for (int round = 0; round < 50; ++round) {
        LevelsManifest::StartLevel(Level("CheckIn_02"));
        // Cleared after the start, so that what the call itself raises, or the last round left,
        // doesn't count and each round expects the same list.
        heard.clear();
        heardAt.clear();
        StepUntilEvent("tellStoryAsked");

        PauseManager::SetIsPaused(true);
        const int pausedAt = LevelScheduler::levelTime();
        Step(2);
        ASSERT_EQ(LevelScheduler::levelTime(), pausedAt);

        // Restarted while still paused: the clock stands during a pause, so the wait below can end
        // only if the restart lifts it.
        LevelScheduler::RestartLevel();
        StepUntilEvent("tellStoryAsked");
        // The two ways out take turns and must leave the same trail of events.
        if (round % 2 == 0) {
            LevelsManifest::LoadWorldMap();
        } else {
            Kvo::GameEventSystem::Events().endOfShiftContinuePressed.Invoke();
        }
        StepThroughLoading();
        ASSERT_THAT(heard,
                    ElementsAre("loadingScreenOpened", "startOfShift", "spawnCustomer", "tellStoryAsked",
                                "levelLeft", "loadingScreenOpened", "startOfShift", "spawnCustomer",
                                "tellStoryAsked", "levelLeft", "loadingScreenOpened"));
        ASSERT_EQ(Location::GetCurrentLocation()->Name(), "WorldMap");

        // The first round sets the measure, so what is loaded once and kept is allowed, but one
        // more listener or asset in any later round fails.
        if (round == 0) afterFirst = Census();
        ASSERT_EQ(Census(), afterFirst) << "round " << round;

        // Collected messages are taken out before the heap is measured, or they would count as
        // growth.
        TakeInfos();
        TakeWarnings();
        // Ten rounds let caches and containers reach their size. The other 40 may then add 1024
        // bytes in all, about 25 a round, so even a small object kept each time is noticed.
        if (round == 9) heapAfterTen = HeapBytes();
    }
    // Also what the census can't name, such as plain objects that something keeps.
    EXPECT_LE(HeapBytes(), heapAfterTen + 1024);
}

}  // namespace

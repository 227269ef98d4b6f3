#pragma once

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Support/GameTest.h"

/// The real start and loading screen, with a catalogue of bare levels that last two seconds: A1 and A2 in
/// location A, and in location B the challenge B1 and the game's Intro. A new player begins in A1.
class SmallGameTest : public GameTest {
protected:
    SmallGameTest() {
        Write("LevelsManifest.yaml",
              "{ type: LevelsManifest, startScene: Start, firstLocation: Map, locations: [Map, A, B] }");
        Write("Map.yaml", "{ type: Location, isGameplayLocation: false }");
        Write("A.yaml", "{ type: Location, commonScenes: Common, levels: [A1, A2] }");
        Write("B.yaml", "{ type: Location, commonScenes: Common, levels: [B1, Intro] }");
        Write("A1.yaml", "{ type: LevelBalancing, showShop: false, serviceDuration: 2000 }");
        Write("A2.yaml", "extends: A1");
        Write("B1.yaml", "{ extends: A1, isChallenge: true }");
        Write("Intro.yaml", "{ extends: A1, isGameIntro: true }");
        Write("Common.scene.yaml", R"(
            - { name: Scheduler, LevelScheduler: , VorloPointerManager: { enabled: false } }
            - { name: Film, EndOfShiftCamera: })");
        WriteStart("firstGameplayLevel: A1");
    }

    void WriteStart(std::string_view gameStartFields) {
        Write("Start.scene.yaml", fmt::format(R"(
            - template: Audio/AudioManagers
            - template: Interface/Loading/LoadingCanvas
            - GameStart: {{ {} }})",
                                              gameStartFields));
    }

    /// Launches, and stops at the end of the frame in which A1's shift starts.
    void StartShift() {
        Scenes::Load("Start");
        StepUntilEvent("startOfShift");
    }

    static Kvo::EventHolder& Events() { return Kvo::GameEventSystem::Events(); }

    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> paths;
        for (const Ref<Scene>& scene : Scenes::Loaded()) paths.push_back(scene->Path());
        return paths;
    }
};

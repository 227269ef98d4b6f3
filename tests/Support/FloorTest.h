#pragma once

#include "Framework/EventSystem/GameEventSystem.h"
#include "Support/EngineTest.h"
#include "Support/IsAt.h"

/// The game's content, and a scene with its cameras.
class FloorTest : public EngineTest {
protected:
    FloorTest() : EngineTest({Built("data")}) {}

    /// Adds the objects to the cameras, and lays the ground.
    Ref<Scene> LoadFloor(const std::string& yaml) {
        const Ref<Scene> scene = LoadScene("- { name: Cameras, template: Levels/Cameras }\n" + yaml);
        Events().locationLayoutModified.Emit();
        return scene;
    }

    static Kvo::EventHolder& Events() { return Kvo::GameEventSystem::Events(); }
};

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Search.h"

namespace Engine {

/// A fresh engine, with a scratch folder for its content and its saves. The test fails on any logged
/// error that it has not taken.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameTime = 1.f / 60;

    /// `data` are cooked folders that lie beneath the files that the test writes.
    explicit EngineTest(std::vector<std::filesystem::path> data = {});
    ~EngineTest() override;

    /// A folder beside the test program: "data" is the game's cooked content.
    static std::filesystem::path Built(std::string_view folder);

    /// Writes a content file, such as "Things/Box.template.yaml".
    void Write(const std::string& file, std::string_view text);

    /// Writes a scene and loads it.
    Ref<Scene> LoadScene(std::string_view yaml);

    /// The component of the object of that name or path, active or not.
    template <class T>
    static T& Get(std::string_view object) {
        return *FindObject(object, Inactive::Include)->GetComponent<T>();
    }

    void Step(int frames = 1);
    void StepSeconds(float seconds);

    /// The player's actions, at screen positions. Each steps until the game has seen all of it.
    void MovePointer(Vector2 position);
    void PressPointer(Vector2 position);
    void ReleasePointer();
    void Tap(Vector2 position);
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    void TurnWheel(float notches);
    void TapKey(Key key);
    void Type(std::string text);

    /// Quits and launches again, with the same content and saves.
    void Restart();

    /// What was logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
    std::vector<std::string> TakeInfos() { return std::exchange(infos, {}); }

    const std::filesystem::path scratch;
    std::optional<Runtime> runtime;

private:
    void StepThroughInput();

    RuntimeOptions options;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;
    LogListener listener;
    int scenesWritten = 0;
};

}  // namespace Engine

#pragma once

#include "Engine/Interface/ScreenSpace.h"
#include "Support/EngineTest.h"

namespace Engine {

/// An engine with a player's hand on it. Each action takes the frames that it needs.
class InterfaceTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Loads a scene with a scaled, clickable overlay named "Canvas" that has these children, which are
    /// written as an indented list.
    void LoadCanvas(std::string_view children);

    static Vector2 CenterOf(std::string_view element) { return ScreenCenter(Get<RectTransform>(element)); }

    void MoveTo(Vector2 position);
    void PressAt(Vector2 position);
    void Release();
    void Tap(Vector2 position);

    /// Moves on from where the pointer is, at an even pace.
    void Slide(Vector2 distance, int frames = 10);
};

}  // namespace Engine

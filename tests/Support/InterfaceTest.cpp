/*
 * Loads a canvas and acts on it with the pointer, one frame for each queued action, so a test can
 * look at the state between a press and its release.
 */
#include "Support/InterfaceTest.h"

#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"

namespace Engine {

// `children` follows directly after its key, so it has to begin with a line break.
void InterfaceTest::LoadCanvas(std::string_view children) {
    LoadScene(fmt::format(R"(
- name: Canvas
  rect: fill
  Canvas:
  CanvasScaler:
  GraphicRaycaster:
  children:{})",
                          children));
    Step();
}

void InterfaceTest::MoveTo(Vector2 position) {
    Global<InputQueue>().MovePointer(position);
    Step();
}

void InterfaceTest::PressAt(Vector2 position) {
    MoveTo(position);
    Global<InputQueue>().PressPointer();
    Step();
}

void InterfaceTest::Release() {
    Global<InputQueue>().ReleasePointer();
    Step();
}

void InterfaceTest::Tap(Vector2 position) {
    PressAt(position);
    Release();
}

void InterfaceTest::Slide(Vector2 distance, int frames) {
    // Adds to the current position each frame, so after PressAt it drags.
    for (int i = 0; i < frames; ++i) MoveTo(Input::PointerPosition() + distance / static_cast<float>(frames));
}

}  // namespace Engine

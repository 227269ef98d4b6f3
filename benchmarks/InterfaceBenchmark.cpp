/*
 * Times one step of a menu that nobody touches, with 10 to 1000 buttons in a grid. All objects and
 * the one pointer movement come before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/LayoutGroup.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

/// A frame of a grid of buttons, each with an icon, under a resting pointer.
void StepAnIdleMenu(benchmark::State& state) {
    Runtime runtime({});
    GameObject& menu = GameObject::CreateRect("Menu");
    menu.AddComponent<Canvas>();
    menu.AddComponent<GraphicRaycaster>();
    menu.AddComponent<GridLayout>();
    for (int i = 0; i < state.range(); ++i) {
        GameObject& button = GameObject::CreateRect("Button", menu.GetTransform());
        button.AddComponent<Image>();
        button.AddComponent<Button>();
        // The icon is a child with an image of its own, so 1000 buttons make 2000 images.
        GameObject::CreateRect("Icon", button.GetTransform()).AddComponent<Image>();
    }
    // The pointer moves once and then stays, so the timed steps get no new input from here.
    Global<InputQueue>().MovePointer({640, 360});
    for ([[maybe_unused]] auto pass : state) runtime.Step(1.f / 60);
}

BENCHMARK(StepAnIdleMenu)->RangeMultiplier(10)->Range(10, 1000);

}  // namespace
}  // namespace Engine

/*
 * Measures a whole frame of sprites, from the scene to the finished picture, with 0, 200 and 2000
 * tinted slips over one backdrop. Show makes each object, and one frame is drawn before the timed
 * loop so that the loop repeats a frame that has been drawn before.
 */
#include <benchmark/benchmark.h>

#include "Engine/Core/Random.h"
#include "Engine/Platform/GraphicsContext.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawing.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

SpriteRenderer& Show(std::string_view sprite) {
    auto& renderer = GameObject::Create("Picture").AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Load<Sprite>(sprite);
    return renderer;
}

/// A frame of 1280 by 720 with a backdrop and that many tinted sprites, until its last pixel is drawn.
void DrawAFrame(benchmark::State& state) {
    const GraphicsContext context(GraphicsContext::Surface::Offscreen);
    const Runtime runtime(
        {.dataFolders = {std::filesystem::canonical("/proc/self/exe").parent_path() / "fixture"}, .seed = 1});
    GameObject::Create("Camera").AddComponent<Camera>().GetTransform().SetPosition({0, 0, -10});
    // The order of -1 sorts the backdrop apart from the slips, which keep their default order.
    Show("Lounge/Hall/Backdrop").SetSortingOrder(-1);
    for (int i = 0; i < state.range(); ++i) {
        SpriteRenderer& renderer = Show("Lounge/Notice/Slip");
        renderer.color.g = Random().Value();
        renderer.GetTransform().SetPosition({Random().Range(-10.f, 10.f), Random().Range(-5.f, 5.f), 0});
    }

    // This first frame also supplies the draw call count, so the counter costs the timed frames
    // nothing.
    state.counters["drawCalls"] = Drawing::DrawFrame().drawCalls;
    Drawing::Finish();
    for ([[maybe_unused]] auto pass : state) {
        Drawing::DrawFrame();
        Drawing::Finish();
    }
}

BENCHMARK(DrawAFrame)->Arg(0)->Arg(200)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine

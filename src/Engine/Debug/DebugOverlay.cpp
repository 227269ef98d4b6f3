/*
 * Keeps the passes and lines that callers register and draws them through the DebugGui. The
 * component that holds them is created when first needed. LateUpdate drops what has expired, and
 * Draw then shows the lines first and the passes over them.
 */
#include "Engine/Debug/DebugOverlay.h"

#include <limits>

#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"

namespace Engine {

void DebugOverlay::AddPass(Component& owner, Pass pass) {
    Instance().passes.push_back({owner, std::move(pass)});
}

void DebugOverlay::DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    Instance().lines.push_back({from, to, color, Time::RealNow() + duration});
}

DebugOverlay& DebugOverlay::Instance() {
    Ref<DebugOverlay>& overlay = Global<Ref<DebugOverlay>>();
    // Also true once the overlay has been destroyed; its successor starts with no passes or lines.
    if (!overlay) {
        GameObject& object = GameObject::Create("DebugOverlay");
        KeepAcrossLoads(object);
        overlay = object.AddComponent<DebugOverlay>();
        overlay->SetSortingOrder(std::numeric_limits<int>::max());
    }
    return *overlay;
}

void DebugOverlay::LateUpdate() {
    std::erase_if(passes, [](const OwnedPass& pass) { return !pass.owner; });
    // The comparison is strict, so a line of duration 0 survives the frame it was added in and
    // goes in the next one whose clock has moved.
    std::erase_if(lines, [](const Line& line) { return line.lastShown < Time::RealNow(); });
}

void DebugOverlay::Draw(Painter& painter) {
    DebugGui& gui = Global<DebugGui>();
    gui.BeginFrame();
    DrawLines(gui);
    // Iterating a copy keeps the loop valid when `passes` grows; the newcomer first runs at the
    // next Draw.
    for (const OwnedPass& pass : std::vector(passes)) {  // a pass may add another
        if (pass.owner && pass.owner->IsActiveAndEnabled()) Guarded(*pass.owner, [&] { pass.run(gui); });
    }
    gui.EndFrame(painter);
}

void DebugOverlay::DrawLines(DebugGui& gui) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const auto place = [&](Vector3 world) {
        const Vector3 point = camera->WorldToScreenPoint(world);
        return Vector2(point.x, static_cast<float>(Screen::Height()) - point.y);
    };
    for (const Line& line : lines) gui.Line(place(line.from), place(line.to), line.color);
}

}  // namespace Engine

/*
 * Runs the enabled layout controllers, which enter and leave a shared roster as they are switched
 * on and off. The canvases are fitted first; then all controllers settle widths, and only then
 * heights, each time from the outermost object inward.
 */
#include "Engine/Interface/Layout.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Global.h"
#include "Engine/Core/Roster.h"
#include "Engine/Interface/Canvas.h"

namespace Engine {
int LayoutController::Depth() const {
    return depth.Get([this] { return GetTransform().Depth(); });
}

void LayoutController::OnEnable() {
    GetRectTransform();  // without one, it throws here rather than in every frame
    Global<Roster<LayoutController>>().Add(this);
}

void LayoutController::OnDisable() {
    Global<Roster<LayoutController>>().Remove(this);
}

void Layout::Update() {
    Canvas::FitAll();

    struct Turn {
        int order;
        LayoutController* controller;
    };
    std::vector<Turn> turns;
    Global<Roster<LayoutController>>().ForEach([&](LayoutController& controller) {
        // Doubling the depth makes room for two turns per level: at depth 3, sizing the object is
        // turn 6, arranging its children turn 7, and depth 4 starts at 8.
        turns.push_back({2 * controller.Depth() + controller.ArrangesChildren(), &controller});
    });
    std::ranges::sort(turns, {},
                      [](const Turn& turn) { return std::pair(turn.order, turn.controller->Id()); });

    for (const Dimension dimension : {horizontal, vertical}) {
        for (const Turn& turn : turns)
            Guarded(*turn.controller, [&] { turn.controller->Arrange(dimension); });
    }
}

}  // namespace Engine

#include "Engine/Interface/GraphicRaycaster.h"

#include <optional>
#include <tuple>

#include "Engine/Core/Global.h"
#include "Engine/Core/Roster.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Rendering/Screen.h"

namespace Engine {
namespace {

/// Greater for a canvas that is drawn later.
auto DrawOrder(const Canvas& canvas, Ref<Camera> camera) {
    const float distance = camera ? camera->WorldToViewportPoint(canvas.GetTransform().Position()).z : 0;
    return std::tuple(!camera, camera ? camera->depth : 0, canvas.SortingOrder(), -distance, canvas.Id());
}

Graphic* ForemostHit(const Canvas& canvas, Vector2 point, Ref<Camera> camera) {
    Graphic* foremost = nullptr;
    canvas.ForEachGraphic(Canvas::Purpose::Hit, [&](Graphic& graphic, const Appearance& appearance) {
        const RectTransform& rect = graphic.GetRectTransform();
        if (!ContainsScreenPoint(rect, point, camera)) return;
        if (!appearance.clip || appearance.clip->Contains(*ScreenToWorldPoint(rect, point, camera)))
            foremost = &graphic;
    });
    return foremost;
}

}  // namespace

ENGINE_REGISTER(GraphicRaycaster);

Ref<Graphic> GraphicRaycaster::Raycast(Vector2 point) {
    if (!Rect::FromCorners({}, Screen::Size()).Contains(point)) return {};
    Graphic* best = nullptr;
    decltype(DrawOrder(std::declval<Canvas>(), {})) bestOrder;
    Global<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
        if (!canvas.Root().GetComponent<GraphicRaycaster>()) return;
        const Ref<Camera> camera = canvas.ViewingCamera();
        if (camera ? !camera->PixelRect().Contains(point) : !canvas.IsOverlay()) return;

        const auto order = DrawOrder(canvas, camera);
        if (best && order < bestOrder) return;
        if (Graphic* hit = ForemostHit(canvas, point, camera)) {
            best = hit;
            bestOrder = order;
        }
    });
    return best;
}

}  // namespace Engine

#include "Engine/Interface/GraphicRaycaster.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "Engine/Core/Global.h"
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

/// The element and those above it, from the top.
std::vector<const Transform*> PathTo(const Transform& element) {
    std::vector<const Transform*> path;
    for (const Transform* step = &element; step; step = step->Parent().Get()) path.push_back(step);
    std::ranges::reverse(path);
    return path;
}

/// Whether a canvas draws one graphic before the other, both its own: an object before those below it,
/// its components in their order, and siblings in theirs.
bool DrawnBefore(const Graphic& one, const Graphic& other) {
    const std::vector<const Transform*> path = PathTo(one.GetTransform());
    const std::vector<const Transform*> otherPath = PathTo(other.GetTransform());
    const auto [step, otherStep] = std::ranges::mismatch(path, otherPath);
    if (step == path.end() && otherStep == otherPath.end()) {
        const auto& components = one.GetGameObject().Components();
        const auto place = [&](const Graphic& graphic) {
            return std::ranges::find_if(components, [&](const auto& it) { return it.get() == &graphic; });
        };
        return place(one) < place(other);
    }
    if (step == path.end() || otherStep == otherPath.end()) return step == path.end();
    return (*step)->SiblingIndex() < (*otherStep)->SiblingIndex();
}

}  // namespace

ENGINE_REGISTER(GraphicRaycaster);

Ref<Graphic> GraphicRaycaster::Raycast(Vector2 point) {
    if (!Rect::FromCorners({}, Screen::Size()).Contains(point)) return {};
    Graphic* best = nullptr;
    decltype(DrawOrder(std::declval<Canvas>(), {})) bestOrder;
    Global<RaycastTargets>().ForEach([&](Graphic& graphic) {
        Guarded(graphic, [&] {
            // The rectangle first: it rules out most, and it is the cheapest to ask.
            const RectTransform& rect = graphic.GetRectTransform();
            const Ref<Camera> camera = CameraOf(rect);
            if (!ContainsScreenPoint(rect, point, camera)) return;

            const std::optional<Appearance> appearance = Canvas::AppearanceOf(rect);
            if (!appearance || !appearance->blocksRaycasts || !appearance->sortedBy) return;
            const Canvas& canvas = *appearance->sortedBy;
            if (!canvas.Root().GetComponent<GraphicRaycaster>()) return;
            if (camera ? !camera->PixelRect().Contains(point) : !canvas.IsOverlay()) return;
            if (appearance->clip && !appearance->clip->Contains(*ScreenToWorldPoint(rect, point, camera)))
                return;

            const auto order = DrawOrder(canvas, camera);
            if (best && (order < bestOrder || (order == bestOrder && DrawnBefore(graphic, *best)))) return;
            best = &graphic;
            bestOrder = order;
        });
    });
    return best;
}

}  // namespace Engine

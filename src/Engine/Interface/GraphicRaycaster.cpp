/*
 * Finds the graphic under a screen point by going through the raycast targets in no particular
 * order and keeping the one drawn last. DrawOrder ranks their canvases, and DrawnBefore settles
 * ties within one canvas. Both must agree with the order in which canvases draw, or the pointer
 * would hit something covered.
 */
#include "Engine/Interface/GraphicRaycaster.h"

#include <optional>
#include <tuple>

#include "Engine/Core/Global.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Rendering/Screen.h"

namespace Engine {
namespace {

/// Greater for a canvas that is drawn later.
auto DrawOrder(const Canvas& canvas, Ref<Camera> camera) {
    const float distance = camera ? camera->WorldToViewportPoint(canvas.GetTransform().Position()).z : 0;
    // Compared from left to right: overlays come after all cameras, then camera depth, sorting
    // order and nearness decide. The id separates canvases that are otherwise equal.
    return std::tuple(!camera, camera ? camera->depth : 0, canvas.SortingOrder(), -distance, canvas.Id());
}

/// Whether a canvas draws one graphic before the other, both its own: an object before those below it,
/// its components in their order, and siblings in theirs.
bool DrawnBefore(const Graphic& one, const Graphic& other) {
    if (&one.GetGameObject() == &other.GetGameObject()) {
        for (const auto& component : one.GetGameObject().Components()) {
            if (component.get() == &one || component.get() == &other) return component.get() == &one;
        }
    }
    const Transform* mine = &one.GetTransform();
    const Transform* theirs = &other.GetTransform();
    const int myDepth = mine->Depth(), theirDepth = theirs->Depth();
    // Raises the deeper one until both are at the same depth; at most one of these loops runs.
    for (int depth = myDepth; depth > theirDepth; --depth) mine = mine->Parent().Get();
    for (int depth = theirDepth; depth > myDepth; --depth) theirs = theirs->Parent().Get();
    if (mine == theirs) return myDepth < theirDepth;  // one is above the other

    // Climbs in step until both are siblings, or objects without a parent.
    while (mine->Parent() != theirs->Parent()) {
        mine = mine->Parent().Get();
        theirs = theirs->Parent().Get();
    }
    if (!mine->Parent()) return mine->SiblingIndex() < theirs->SiblingIndex();
    for (const Transform* sibling : mine->Parent()->Children()) {
        if (sibling == mine || sibling == theirs) return sibling == mine;
    }
    return false;
}

}  // namespace

ENGINE_REGISTER(GraphicRaycaster);

Ref<Graphic> GraphicRaycaster::Raycast(Vector2 point) {
    if (!Rect::FromCorners({}, Screen::Size()).Contains(point)) return {};
    Graphic* best = nullptr;
    // Means nothing until best is set, which is why best is tested first below.
    decltype(DrawOrder(std::declval<Canvas>(), {})) bestOrder;
    Global<RaycastTargets>().ForEach([&](Graphic& graphic) {
        Guarded(graphic, [&] {
            // The rectangle first: it rules out most, and it is the cheapest to ask.
            const RectTransform& rect = graphic.GetRectTransform();
            const Ref<Camera> camera = CameraOf(graphic);
            if (!ContainsScreenPoint(rect, point, camera)) return;

            const std::optional<Appearance> appearance = Canvas::AppearanceOf(rect);
            // Without sortedBy no canvas draws it. Alpha is not looked at, so a wholly faded
            // graphic can still be hit.
            if (!appearance || !appearance->blocksRaycasts || !appearance->sortedBy) return;
            const Canvas& canvas = *appearance->sortedBy;
            if (!canvas.Root().GetComponent<GraphicRaycaster>()) return;
            if (camera ? !camera->PixelRect().Contains(point) : !canvas.IsOverlay()) return;
            // The clip is in world space, so the screen point is taken there first.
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

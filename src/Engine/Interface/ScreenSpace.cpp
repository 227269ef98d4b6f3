/*
 * Converts between screen pixels, world space and an element's own plane. The camera comes from
 * the canvas above the element; without one, world x and y are taken as pixels. Going from the
 * screen to an element means meeting its plane with a line of sight, which can fail, so those
 * results are optional.
 */
#include "Engine/Interface/ScreenSpace.h"

#include <array>
#include <cmath>

#include "Engine/Interface/Canvas.h"

namespace Engine {

namespace {

Ref<Camera> SeenThrough(const Ref<Canvas>& canvas) {
    return canvas ? canvas->ViewingCamera() : nullptr;
}

}  // namespace

Ref<Camera> CameraOf(const Transform& element) {
    return SeenThrough(element.GetGameObject().GetComponentInParent<Canvas>());
}

Ref<Camera> CameraOf(const Graphic& graphic) {
    return SeenThrough(graphic.CanvasAbove());
}

Vector2 WorldToScreenPoint(Vector3 world, Ref<Camera> camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

std::optional<Vector3> ScreenToWorldPoint(const RectTransform& element, Vector2 point, Ref<Camera> camera) {
    const Ray sight = camera ? camera->ScreenPointToRay(point) : Ray{{point, 0}, Axis::forward};
    const Matrix4& toWorld = element.LocalToWorld();
    // The matrix's first two columns are the element's x and y axes in the world, so their cross
    // product stands upright on its plane. Its length varies with the scale, which the limit below
    // allows for and the division cancels.
    const Vector3 normal = glm::cross(Vector3(toWorld[0]), Vector3(toWorld[1]));
    const float facing = glm::dot(sight.direction, normal);
    // Seen edge-on, the plane has no single point under the pointer. A scale of zero also ends
    // here, as 0 <= 0, before anything is divided by it.
    if (std::abs(facing) <= 1e-4f * glm::length(normal)) return std::nullopt;
    // The distance along the sight to the plane: from z = 0 straight toward an unrotated element
    // at z = 5, it is 5.
    return sight.origin + sight.direction * (glm::dot(element.Position() - sight.origin, normal) / facing);
}

std::optional<Vector2> ScreenToLocalPoint(const RectTransform& element, Vector2 point, Ref<Camera> camera) {
    const auto world = ScreenToWorldPoint(element, point, camera);
    return world ? std::optional<Vector2>(element.InverseTransformPoint(*world)) : std::nullopt;
}

bool ContainsScreenPoint(const RectTransform& element, Vector2 point, Ref<Camera> camera) {
    const auto local = ScreenToLocalPoint(element, point, camera);
    return local && element.GetRect().Contains(*local);
}

Vector2 ScreenCenter(const RectTransform& element) {
    return WorldToScreenPoint(element.TransformPoint({element.GetRect().Center(), 0}), CameraOf(element));
}

Rect ScreenRect(const RectTransform& element) {
    const Ref<Camera> camera = CameraOf(element);
    const std::array<Vector3, 4> corners = element.WorldCorners();
    // Starting from a real corner, not from zero, keeps the screen's origin out of the result.
    Vector2 low = WorldToScreenPoint(corners[0], camera);
    Vector2 high = low;
    // A rotated element can have any corner outermost, so all four are compared.
    for (const Vector3& corner : corners) {
        const Vector2 at = WorldToScreenPoint(corner, camera);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect::FromCorners(low, high);
}

}  // namespace Engine

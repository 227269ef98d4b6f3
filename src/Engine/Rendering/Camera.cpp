/*
 * Keeps the enabled cameras in a global roster and does the maths between world, viewport and
 * screen points. World points go through WorldToView and are then divided by what HalfSizeAt says
 * is visible at their depth; the way back undoes the same steps in reverse. Projection uses
 * HalfSizeAt too, so what is drawn and what the point conversions say agree. PixelRect ties both
 * to the target's current size, and nothing is cached.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Core/Global.h"
#include "Engine/Core/Roster.h"
#include "Engine/Rendering/Screen.h"

namespace Engine {

ENGINE_REGISTER(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor);
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    Global<Roster<Camera>>().ForEach([&](Camera& camera) { cameras.emplace_back(camera); });
    // False sorts before true, so cameras with a target texture come first and their pictures are
    // ready for those that draw to the screen. The id settles equal depths, which keeps the order
    // the same from frame to frame.
    std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) {
        return std::tuple(!camera->targetTexture, camera->depth, camera->Id());
    });
    return cameras;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    Global<Roster<Camera>>().ForEach([&](Camera& camera) {
        if (!main && camera.GetGameObject().Tag() == "MainCamera") main = camera;
    });
    return main;
}

Rect Camera::PixelRect() const {
    const Vector2 target = targetTexture ? targetTexture->Size() : Screen::Size();
    // Corners are rounded rather than sizes, so two cameras that share an edge at 0.333 of 100
    // pixels both put it at 33, with no gap or overlap. At least one pixel is kept each way, so
    // Aspect never divides by zero.
    const Vector2 min = glm::round(rect.Min() * target);
    return Rect::FromCorners(min, glm::max(glm::round(rect.Max() * target), min + 1.f));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Matrix4 Camera::WorldToView() const {
    const Transform& transform = GetTransform();
    // The inverse of the object's placement: the point is moved first and then turned back, the
    // conjugate being the inverse of a unit quaternion. Scale is left out on purpose of the view,
    // and z stays positive in front.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Matrix4 Camera::Projection() const {
    const Vector2 half = HalfSizeAt(nearClipPlane);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = MultiplyPoint(WorldToView(), world);
    const Vector2 half = HalfSizeAt(seen.z);
    // With a half width of 12, a point 6 to the right lands at 0.5 + 6 / 24 = 0.75. In perspective
    // nothing is visible at distance 0, so the centre stands in for a division by zero. Behind a
    // perspective camera the half size is negative and the point comes out mirrored, so look at z
    // before using x and y.
    return {half.y == 0 ? Vector2(0.5f) : 0.5f + Vector2(seen) / (2.f * half), seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 seen((2.f * Vector2(point) - 1.f) * HalfSizeAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {(Vector2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClipPlane});
    // The second point lies one unit deeper under the same pixel: straight ahead for an
    // orthographic camera, spreading from the centre in perspective.
    return {origin, Normalized(ScreenToWorldPoint({point, nearClipPlane + 1}) - origin)};
}

void Camera::OnEnable() {
    Global<Roster<Camera>>().Add(this);
}

void Camera::OnDisable() {
    Global<Roster<Camera>>().Remove(this);
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // In perspective it grows with distance: 60 degrees at distance 10 gives 10 * tan(30°), about
    // 5.77.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

}  // namespace Engine

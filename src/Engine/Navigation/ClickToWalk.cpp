/*
 * Turns a press of the pointer into a path over the walkable ground and moves the object along it
 * frame by frame. SetOutFor fills `ahead`, Advance uses it up, and Update then reads what is left
 * for the animation and the heading.
 */
#include "Engine/Navigation/ClickToWalk.h"

#include <cmath>
#include <limits>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/PointerDispatcher.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Rendering/Camera.h"

namespace Engine {

ENGINE_REGISTER(ClickToWalk);

void ClickToWalk::Describe(Schema<ClickToWalk>& schema) {
    schema.Field("animator", &ClickToWalk::animator)
        .Field("speed", &ClickToWalk::speed)
        .Field("turnRate", &ClickToWalk::turnRate);
}

void ClickToWalk::Update() {
    if (Input::PointerDown() && !Global<PointerDispatcher>().IsPointerOverInterface()) {
        SetOutFor(Input::PointerPosition());
    }
    Advance(speed * Time::Delta());
    if (animator) animator->SetBool("run", !ahead.empty());

    // At rest it faces the viewer.
    Transform& transform = GetTransform();
    const Vector3 heading = ahead.empty() ? -Axis::forward : ahead.back() - transform.Position();
    // The exponential makes turning independent of the frame rate: at rate 12, a step of 1/60 s
    // covers 1 - exp(-0.2), about 18% of the angle left, and two steps of 1/120 s cover the same.
    const float share = 1 - std::exp(-turnRate * Time::Delta());
    transform.SetRotation(glm::slerp(transform.Rotation(), LookRotation(heading), share));
}

void ClickToWalk::SetOutFor(Vector2 screenPoint) {
    const Vector3 here = GetTransform().Position();
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
    if (ray.direction.y >= 0) return;
    const Vector3 onFloor = ray.origin + ray.direction * ((here.y - ray.origin.y) / ray.direction.y);
    if (const auto goal = NavMesh::NearestPoint(onFloor, std::numeric_limits<float>::max())) {
        const NavMeshPath path = NavMesh::CalculatePath(here, *goal);
        // An invalid path has no corners, so assigning it ends the walk.
        ahead.assign(path.corners.rbegin(), path.corners.rend());
    }
}

void ClickToWalk::Advance(float distance) {
    Vector3 position = GetTransform().Position();
    // One step may pass several corners: with 5 to go and corners 2 and then 4 away, the first
    // uses up 2 and the other 3 lead toward the second.
    while (!ahead.empty() && glm::distance(position, ahead.back()) <= distance) {
        distance -= glm::distance(position, ahead.back());
        position = ahead.back();
        ahead.pop_back();
    }
    if (!ahead.empty()) position += Normalized(ahead.back() - position) * distance;
    GetTransform().SetPosition(position);
}

}  // namespace Engine

/*
 * Glides a sprite in the XY plane: both setters give the target the sprite's own z, so that Step
 * leaves the depth alone.
 */
#include "Scripts/MiniGames/Framework/MiniGameCursor.h"

void MiniGameCursor::Init() {
    target = transform->Position();
}

void MiniGameCursor::SetTargetPosition(Vector3 position) {
    target = {position.x, position.y, transform->Position().z};
}

void MiniGameCursor::SetDirectPosition(Vector3 position) {
    target = {position.x, position.y, transform->Position().z};
    transform->SetPosition(target);
}

void MiniGameCursor::Step(float dt) {
    const Vector3 from = transform->Position();
    const Vector3 way = target - from;
    const float distance = glm::length(way);
    // Close enough counts as arrived, which also keeps the division below away from a zero length.
    if (distance < 0.01f) return;
    const float step = speed * dt;
    transform->SetPosition(step >= distance ? target : from + way / distance * step);
}

#pragma once

#include <vector>

#include "Engine/Scene/GameObject.h"

namespace Engine {

class Animator;

/// Walks its object to the walkable point nearest to where the player points through the main camera.
/// The animator, if it has one, gets the bool "run" while it is on its way.
class ClickToWalk : public Component {
public:
    static void Describe(Schema<ClickToWalk>& schema);

private:
    void Update() override;
    void SetOutFor(Vector2 screenPoint);
    void Advance(float distance);

    Ref<Animator> animator;
    float speed = 4;             // units a second
    float turnRate = 12;         // the higher, the sharper it turns
    std::vector<Vector3> ahead;  // the corners still to come, the next one last
};

}  // namespace Engine

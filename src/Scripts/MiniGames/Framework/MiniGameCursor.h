#pragma once

#include "Framework/Prelude.h"

/// A pointer sprite that glides to where it is sent, at a steady speed, keeping its own depth.
struct MiniGameCursor {
    /// Takes the target from where it is.
    void Init();
    void SetTargetPosition(Vector3 position);
    void SetDirectPosition(Vector3 position);

    /// Moves toward the target by speed x dt, and lands on it rather than pass it.
    void Step(float dt);

    Ref<Transform> transform;
    float speed = 1;  // world units a second
    Vector3 target{};
};

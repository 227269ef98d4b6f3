#pragma once

#include "Framework/Prelude.h"

namespace Kvo {

/// Spins its object, also while the game is paused.
class AutoRotateUnscaled : public Component {
public:
    enum class rotationAxis { forward, right, up };

    static void Describe(Schema<AutoRotateUnscaled>& schema);

private:
    void Update() override;

    rotationAxis axis = rotationAxis::forward;
    float speed = 360;  // degrees a second
};

}  // namespace Kvo

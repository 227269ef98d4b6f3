/*
 * Turns the object a little each frame about one of its own axes, by unscaled time.
 */
#include "Framework/Motion/AutoRotateUnscaled.h"

#include "Engine/Core/Time.h"

namespace Kvo {

ENGINE_REGISTER(AutoRotateUnscaled);

void AutoRotateUnscaled::Describe(Schema<AutoRotateUnscaled>& schema) {
    schema.Field("axis", &AutoRotateUnscaled::axis).Field("speed", &AutoRotateUnscaled::speed);
}

void AutoRotateUnscaled::Update() {
    using enum rotationAxis;
    const Vector3 about = axis == forward ? Axis::forward : axis == right ? Axis::right : Axis::up;
    const Quaternion turn = FromEuler(about * (speed * Time::UnscaledDelta()));
    // Multiplying on the right turns about the local axis. Normalizing keeps rounding errors from
    // building up over the frames.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

}  // namespace Kvo

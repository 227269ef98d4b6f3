/*
 * Keeps each enabled drawable in the global roster from which the drawing code gathers a frame,
 * and tests its layer against a camera's culling mask.
 */
#include "Engine/Rendering/Drawable.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Roster.h"
#include "Engine/Rendering/Camera.h"

namespace Engine {

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Field("sortingOrder", &Drawable::sortingOrder);
}

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.cullingMask.Contains(GetGameObject().GetLayer());
}

void Drawable::OnEnable() {
    Global<Roster<Drawable>>().Add(this);
}

void Drawable::OnDisable() {
    Global<Roster<Drawable>>().Remove(this);
}

}  // namespace Engine

/*
 * Keeps the list of raycast targets in step with two conditions, being enabled and having
 * raycastTarget on, and caches the canvas found above.
 */
#include "Engine/Interface/Graphic.h"

#include "Engine/Core/Global.h"
#include "Engine/Interface/Canvas.h"

namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color)
        .Property(
            "alpha", [](const Graphic& graphic) { return graphic.color.a; },
            [](Graphic& graphic, float alpha) { graphic.color.a = alpha; })
        .Property("raycastTarget", &Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget)
        .Field("material", &Graphic::material);
}

void Graphic::SetRaycastTarget(bool on) {
    raycastTarget = on;
    // While disabled, only the flag is recorded; OnEnable reads it later.
    if (!IsActiveAndEnabled()) return;
    if (on) {
        Global<RaycastTargets>().Add(this);
    } else {
        Global<RaycastTargets>().Remove(this);
    }
}

Ref<Canvas> Graphic::CanvasAbove() const {
    return canvasAbove.Get([this] { return GetGameObject().GetComponentInParent<Canvas>(); });
}

void Graphic::OnEnable() {
    if (raycastTarget) Global<RaycastTargets>().Add(this);
}

void Graphic::OnDisable() {
    // Called whatever the flag says, so it also runs for a graphic that is not listed.
    Global<RaycastTargets>().Remove(this);
}

}  // namespace Engine

/*
 * Hands its drawing to the shared FigureStudio, is listed in a global roster while enabled, and
 * can derive its sorting order from its depth.
 */
#include "Engine/Figures/Figure.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Roster.h"
#include "Engine/Figures/FigureStudio.h"

namespace Engine {

ENGINE_REGISTER(Figure);

void Figure::Describe(Schema<Figure>& schema) {
    schema.Inherit<Drawable>().Field("tilt", &Figure::tilt).Field("ordersPerDepth", &Figure::ordersPerDepth);
}

bool Figure::IsSeenBy(const Camera& camera) const {
    // Starts at the parent, so a figure never finds itself. A disabled outer figure does not
    // count, and the inner one then draws alone.
    for (Ref<Transform> above = GetTransform().Parent(); above; above = above->Parent()) {
        const Ref<Figure> outer = above->GetComponent<Figure>();
        if (outer && outer->IsEnabled()) return false;
    }
    return Drawable::IsSeenBy(camera);
}

void Figure::Draw(Painter& painter) {
    Global<FigureStudio>().Draw(*this, painter);
}

void Figure::OnEnable() {
    Drawable::OnEnable();
    Global<Roster<Figure>>().Add(this);
}

void Figure::OnDisable() {
    Global<Roster<Figure>>().Remove(this);
    Drawable::OnDisable();
}

void Figure::LateUpdate() {
    // The cast drops the fraction: z 1.25 at 10 per unit gives -12, and depths less than 0.1 from
    // zero all share order 0.
    if (ordersPerDepth != 0) SetSortingOrder(-static_cast<int>(ordersPerDepth * GetTransform().Position().z));
}

}  // namespace Engine

/*
 * Moves its object to the depth that belongs to the height of its first anchor point, at the end
 * of the frame in which it is enabled and whenever Apply is called.
 */
#include "Scripts/Projection/PlaneAnchor.h"

#include "Scripts/Projection/PlaneProj.h"

ENGINE_REGISTER(PlaneAnchor);

void PlaneAnchor::Describe(Schema<PlaneAnchor>& schema) {
    schema.Field("OffsetAnchor", &PlaneAnchor::OffsetAnchor);
}

void PlaneAnchor::Apply(const PlaneProj& planeProj) {
    // Its points were projected where the object woke, and whoever made it may have moved it since.
    if (const Ref<Anchor> anchor = OffsetAnchor.GetAnchor()) anchor->InitAnchorPoints();
    // With Depth 11, Height 12 and a factor of 10, a point at y 3 gives z = 11 * (0.25 - 0.5) =
    // -2.75 and sorting order 27.
    const float z = planeProj.Z(OffsetAnchor.ScreenPosition().y);
    if (const auto sprite = GetComponent<SpriteRenderer>())
        sprite->SetSortingOrder(planeProj.GetSortingOrder(z));
    // Only the depth changes; x and y stay the object's own.
    GetTransform().SetPosition({Vector2(GetTransform().Position()), z});
}

Ref<SpriteRenderer> PlaneAnchor::GetSpriteRenderer() const {
    const auto sprite = GetComponent<SpriteRenderer>();
    if (!sprite) Log::Error("No SpriteRendere found on {}", Name());
    return sprite;
}

void PlaneAnchor::OnEnable() {
    StartRoutine(ApplyAtEndOfFrame());
}

Routine PlaneAnchor::ApplyAtEndOfFrame() {
    // Waiting lets code that runs later in this frame place the object first.
    co_await EndOfFrame();
    if (const Ref<PlaneProj> projection = PlaneProj::Instance()) {
        Apply(*projection);
    } else {
        Log::Error("No plane proj");
    }
}

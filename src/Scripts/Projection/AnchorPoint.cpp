/*
 * Keeps the positions of a point in step: screen is base plus offset, world adds the depth for
 * that height, and navmesh follows from world.
 */
#include "Scripts/Projection/AnchorPoint.h"

#include "Scripts/Projection/PlaneProj.h"

void AnchorPoint::Describe(Schema<AnchorPoint>& schema) {
    schema.Field("screenOffset", &AnchorPoint::screenOffset).Field("forward", &AnchorPoint::forward);
}

void AnchorPoint::Initialize(Vector2 baseScreenPosition, const PlaneProj& planeProj) {
    screenPos = baseScreenPosition + screenOffset;
    worldPos = planeProj.ScreenToWorld(*screenPos);
    navMeshPos = planeProj.WorldToNavmesh(*worldPos);
}

void AnchorPoint::SetScreenOffset(Vector2 offset) {
    // The base is not stored, so the position shifts by the difference of the offsets: at y 1.75
    // with offset -0.25, a new offset of -1 adds -0.75 and gives 1.
    if (screenPos) *screenPos += offset - screenOffset;
    screenOffset = offset;
    if (!screenPos && !worldPos) return;

    const Ref<PlaneProj> projection = PlaneProj::Instance();
    if (!projection) return;
    // A point that was given only a world position keeps it, and just its navmesh position is
    // worked out again.
    if (screenPos) worldPos = projection->ScreenToWorld(*screenPos);
    navMeshPos = projection->WorldToNavmesh(WorldPosition());
}

Vector2 AnchorPoint::ScreenDirection() {
    // This is a squared length, so anything shorter than 0.00001 counts as facing nowhere.
    if (glm::dot(forward, forward) < 1e-10f) forward = {0, -1};
    return forward;
}

void Read(const DataNode& node, AnchorPointPtr& point, const ReadContext& context) {
    point = std::make_shared<AnchorPoint>();
    if (node.IsList()) {
        point->SetScreenOffset(ReadAs<Vector2>(node));
    } else {
        Read(node, *point, context);
    }
}

void CopyValue(AnchorPointPtr& to, const AnchorPointPtr& from, const Remap&) {
    to = from ? std::make_shared<AnchorPoint>(*from) : nullptr;
}

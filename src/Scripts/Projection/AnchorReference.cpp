/*
 * Passes calls on to an Anchor component, which is created by the first Add or when data supplies
 * points. That anchor owns the list, and the limit kept here is copied to it at creation.
 */
#include "Scripts/Projection/AnchorReference.h"

void AnchorReference::Add(const Component& owner, AnchorPointPtr point) {
    if (!anchor) CreateAnchor(owner.GetGameObject());
    anchor->Add(std::move(point));
}

void AnchorReference::SetMaxCount(int count) {
    // Only an existing anchor takes the new count; one created later starts from the limit given
    // at construction.
    if (anchor) anchor->maxCount = count;
}

void AnchorReference::SetScreenOffset(Vector2 offset) {
    if (const AnchorPointPtr point = First()) point->SetScreenOffset(offset);
}

AnchorPointPtr AnchorReference::NearestNavmeshPoint(const Component& character) const {
    return anchor ? anchor->NearestNavmeshPoint(character) : nullptr;
}

AnchorPointPtr AnchorReference::FarthestNavmeshPoint(const Component& character) const {
    return anchor ? anchor->FarthestNavmeshPoint(character) : nullptr;
}

AnchorPointPtr AnchorReference::NearestWorldPoint(Vector3 position) const {
    return anchor ? anchor->NearestWorldPoint(position) : nullptr;
}

std::string AnchorReference::ToString() const {
    const Vector3 world = WorldPosition();
    const Vector2 screen = ScreenPosition();
    return fmt::format("W ({:.1f}, {:.1f}, {:.1f}) S ({:.1f}, {:.1f})", world.x, world.y, world.z, screen.x,
                       screen.y);
}

void AnchorReference::CreateAnchor(GameObject& object) {
    anchor = object.AddComponent<Anchor>();
    anchor->maxCount = limit;
}

void AnchorReference::ReadPoints(const DataNode& node, const ReadContext& context) {
    if (node.IsNull()) return;
    if (!context.object) node.Fail("only a component can have anchor points");

    // The first item tells the forms apart: [1, 2] starts with a scalar and is one point, while
    // [[1, 2], [3, 4]] starts with a list and is two. An empty list is read as a list of no
    // points.
    const bool isOnePoint = node.IsMap() || (!node.Items().empty() && node.Items().front().IsScalar());
    auto points =
        isOnePoint ? std::vector{ReadAs<AnchorPointPtr>(node)} : ReadAs<std::vector<AnchorPointPtr>>(node);
    // The points are assigned below without going through Add, so its check against the maximum
    // has to be made here.
    if (std::ssize(points) > limit) node.Fail(fmt::format("too many points: the most is {}", limit));
    CreateAnchor(*context.object);
    anchor->points = std::move(points);
}

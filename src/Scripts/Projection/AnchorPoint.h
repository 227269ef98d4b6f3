#pragma once

#include <memory>
#include <optional>

#include "Framework/Prelude.h"

class PlaneProj;

/// A place in the picture, given as an offset from an object, and the way that someone there faces. Its
/// positions read as zero until it is projected. In data it is `[x, y]`, or `{ screenOffset, forward }`.
class AnchorPoint {
public:
    static void Describe(Schema<AnchorPoint>& schema);

    AnchorPoint() = default;

    /// A copy has yet to be projected.
    AnchorPoint(const AnchorPoint& other) : screenOffset(other.screenOffset), forward(other.forward) {}
    AnchorPoint& operator=(const AnchorPoint&) = delete;

    void Initialize(Vector2 baseScreenPosition, const PlaneProj& planeProj);

    Vector2 ScreenOffset() const { return screenOffset; }

    /// Moves the positions that it has along.
    void SetScreenOffset(Vector2 offset);

    Vector2 ScreenPosition() const { return screenPos.value_or(Vector2()); }
    Vector3 WorldPosition() const { return worldPos.value_or(Vector3()); }
    Vector3 NavMeshPosition() const { return navMeshPos.value_or(Vector3()); }
    void SetScreenPosition(Vector2 position) { screenPos = position; }
    void SetWorldPosition(Vector3 position) { worldPos = position; }
    void SetNavMeshPosition(Vector3 position) { navMeshPos = position; }

    /// A point that faces nowhere is first turned down the screen, for good.
    Vector2 ScreenDirection();
    void SetScreenDirection(Vector2 direction) { forward = direction; }
    Vector3 WorldDirection() const { return {forward.x, 0, forward.y}; }
    Vector3 NavMeshDirection() const { return WorldDirection(); }

private:
    Vector2 screenOffset{0, -0.25f};
    Vector2 forward{0, -1};
    std::optional<Vector3> worldPos;
    std::optional<Vector3> navMeshPos;
    std::optional<Vector2> screenPos;
};

/// Whoever keeps a point of an anchor sees it move when it is projected again, and may outlive the anchor.
using AnchorPointPtr = std::shared_ptr<AnchorPoint>;

void Read(const DataNode& node, AnchorPointPtr& point, const ReadContext& context);
void CopyValue(AnchorPointPtr& to, const AnchorPointPtr& from, const Remap&);

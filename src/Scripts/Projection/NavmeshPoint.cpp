/*
 * Turns a position from any of the three spaces into a projected anchor point.
 */
#include "Scripts/Projection/NavmeshPoint.h"

#include "Scripts/Projection/PlaneProj.h"

void NavmeshPoint::SetPosition(Vector3 position, SpaceParam fromSpace) {
    const PlaneProj& projection = *PlaneProj::Instance();
    point = std::make_shared<AnchorPoint>();
    // Screen and world positions share x and y, so z is dropped and the depth recomputed from the
    // height.
    point->Initialize(
        fromSpace == SpaceParam::NavmeshSpace ? projection.NavmeshToScreen(position) : Vector2(position),
        projection);
}

const std::string& NavmeshPoint::Name() const {
    static const std::string name = "nav";
    return name;
}

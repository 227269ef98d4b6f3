/*
 * Keeps a list of points projected from the position of their object, and picks one of them by
 * length of walk or by straight distance. Adding or removing a point, enabling the component, a
 * change of ratio and the loading of a level each project the whole list again. The searches read
 * the positions stored by the last projection, so they are only as fresh as that.
 */
#include "Scripts/Projection/Anchor.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "Engine/Navigation/NavMesh.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/NavigationExtensions.h"
#include "Scripts/Projection/PlaneProj.h"

ENGINE_REGISTER(Anchor);

void Anchor::Describe(Schema<Anchor>& schema) {
    schema.Field("points", &Anchor::points).Field("maxCount", &Anchor::maxCount);
}

void Anchor::Add(AnchorPointPtr point) {
    // Checked before the list is touched, so a refused point leaves it unchanged: with maxCount 1,
    // the second Add throws and the first point stays.
    if (Count() >= maxCount) throw std::out_of_range(fmt::format("No more than {}anchors allowed", maxCount));
    points.push_back(std::move(point));
    InitAnchorPoints();
}

void Anchor::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    points.erase(points.begin() + index);
    InitAnchorPoints();
}

void Anchor::InitAnchorPoints() {
    const Ref<PlaneProj> projection = PlaneProj::Instance();
    // Without a projection the points keep the positions they had, until a later call finds one.
    if (!projection) return;
    for (const AnchorPointPtr& point : points) point->Initialize(GetTransform().Position(), *projection);
}

AnchorPointPtr Anchor::NearestNavmeshPoint(const Component& character) const {
    return ConditionalNavmeshPoint(character, [](float best, float length) { return length < best; });
}

AnchorPointPtr Anchor::FarthestNavmeshPoint(const Component& character) const {
    return ConditionalNavmeshPoint(character, [](float best, float length) { return length > best; });
}

AnchorPointPtr Anchor::NearestWorldPoint(Vector3 position) const {
    if (points.empty()) return nullptr;
    // The minimum is the first smallest value met, so walking the list backwards lets the last of
    // equals win.
    return std::ranges::min(points | std::views::reverse, {}, [&](const AnchorPointPtr& point) {
        return glm::distance(point->WorldPosition(), position);
    });
}

void Anchor::OnEnable() {
    auto events = Kvo::GameEventSystem::Context(this);
    events->ratioChanged.AddListener(this, &Anchor::InitAnchorPoints);
    events->levelLoaded.AddListener(this, &Anchor::InitAnchorPoints);
    InitAnchorPoints();
}

void Anchor::OnDisable() {
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}

AnchorPointPtr Anchor::ConditionalNavmeshPoint(const Component& character, SelectionDelegate isBetter) const {
    if (points.empty()) return nullptr;
    const Vector3 source = PlaneProj::Instance()->WorldToNavmesh(character.GetTransform().Position());
    AnchorPointPtr best;
    float bestLength = 0;
    for (const AnchorPointPtr& point : points) {
        const NavMeshPath path = NavMesh::CalculatePath(source, point->NavMeshPosition());
        // A path that stops short says nothing about the distance to the point, so such a point
        // never competes.
        if (path.status != PathStatus::Complete) continue;
        const float length = Kvo::GetLength(path, source);
        // The first reachable point is taken unconditionally, since no length could beat a
        // starting best of 0 in the nearest search. After that both comparisons are strict: of
        // lengths 4, 7 and 4, the nearest is the first 4 and the farthest is 7.
        if (best && !isBetter(bestLength, length)) continue;
        best = point;
        bestLength = length;
    }
    return best;
}

/*
 * Turns a destination into a list of corners on the navigation plane and moves the actor along
 * them at its speed. Beginning the state picks the end point and finds the path; each update then
 * places the actor on the current segment and advances its progress, carrying any surplus into the
 * next one. Positions are converted to world space only when the transform is set. Finishing may
 * start another run on this same object, so nothing here touches the walk's fields after the actor
 * has arrived.
 */
#include "Scripts/Characters/StateMachine/MoveToState.h"

#include <algorithm>

#include "Engine/Navigation/NavMesh.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Cheats/CheatMessages.h"
#include "Scripts/Projection/Nearness.h"
#include "Scripts/Projection/PlaneProj.h"

namespace {

// Shared by all walkers. The choice of update is read when a path is set up, so toggling it does
// not disturb a walk under way.
struct Switches {
    bool showDebug = false;
    bool useOldUpdate = false;
};

std::string ToText(Vector3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

/// To the end, or else to the edge of the ground that is nearest to it. A partial path will do.
NavMeshPath FindPath(Vector3 from, Vector3 to) {
    NavMeshPath path = NavMesh::CalculatePath(from, to);
    if (path.IsValid()) return path;
    const std::optional<Vector3> edge = NavMesh::ClosestEdge(to);
    // With no edge either, the invalid path is handed back, and the caller has to check it.
    return edge ? NavMesh::CalculatePath(from, *edge) : path;
}

void ShowPath(std::string text, const NavMeshPath& path) {
    for (const Vector3& corner : path.corners)
        text += " " + ToText(PlaneProj::Instance()->NavmeshToWorld(corner));
    Kvo::CheatMessages::Append(text);
}

}  // namespace

MoveToParam::MoveToParam(Vector3 position, NavmeshPoint::SpaceParam space)
    : MoveToParam(std::make_shared<NavmeshPoint>(position, space)) {}

MoveToParam::MoveToParam(const AnchorPoint& point)
    : MoveToParam({point.ScreenPosition(), 0}, NavmeshPoint::SpaceParam::ScreenSpace) {}

std::string MoveToParam::ToString() const {
    return "Move to " + (_destination ? _destination->Name() : "");
}

void MoveToState::begin() {
    CharacterState::begin();
    Rig().CloseBalloon();
    agentPathCorners.clear();
    // Until a point is found, the end is where the actor stands. A run without a destination
    // therefore finishes on the spot under the default OnMistake.
    endPosition = PlanePosition();
    lookAtDirectionAtEnd = -Axis::forward;
    if (!Destination()) {
        Log::Error("Begun MoveToState but character has no destination");
        return OnMistake();
    }
    OnStartMoving();
    InitPath();
}

void MoveToState::update(float deltaTime) {
    if (deltaTime <= 0) return;
    // No corners means no walk is in progress, so the actor is put at the end and arrives.
    if (agentPathCorners.empty()) return FinishWalk();
    if (stepsTowardCorners) return StepTowardCorner(_context->Speed() * deltaTime);
    if (currentSegmentProgress >= 1 && ComputeProgression()) return;
    PlaceAt(glm::mix(start, destination, std::clamp(currentSegmentProgress, 0.f, 1.f)));
    // The share of the segment covered in this step: at speed 2 for 0.1 s on a segment 4 long, 2 *
    // 0.1 * 0.25 = 0.05. It shows at the next update, after any surplus beyond 1 has been carried
    // over.
    currentSegmentProgress += _context->Speed() * deltaTime * worldToSegment;
}

std::string MoveToState::ToString() const {
    const auto param = ParamAs<MoveToParam>();
    return param ? param->ToString() : CharacterState::ToString();
}

KVO_CHEAT(MoveToState, ToggleNavigationDebug, .category = Kvo::CheatCategory::InGame);
void MoveToState::ToggleNavigationDebug() {
    Global<Switches>().showDebug = !Global<Switches>().showDebug;
}

KVO_CHEAT(MoveToState, ToggleNavigationUpdate, .category = Kvo::CheatCategory::InGame,
          .CustomMenuDisplay = MoveToState::NavigationType);
void MoveToState::ToggleNavigationUpdate() {
    Global<Switches>().useOldUpdate = !Global<Switches>().useOldUpdate;
}

std::string MoveToState::NavigationType() {
    return Global<Switches>().useOldUpdate ? "NAV OLD UPDATE" : "NAV NEW UPDATE";
}

void MoveToState::InitPath() {
    const DestinationRef goal = Destination();
    const Vector3 source = PlanePosition();
    // If the destination offers no point, the end stays at the actor's own position, and the check
    // below finishes the walk at once.
    if (const AnchorPointPtr point = goal->GetNearestCharacterPoint(*_context)) {
        endPosition = point->NavMeshPosition();
        lookAtDirectionAtEnd = point->WorldDirection();
    }
    Log::Info("Init move to {} at {}", goal->Name(), ToText(endPosition));
    if (IsSamePoint(source, endPosition)) return FinishWalk();

    NavMeshPath path = FindPath(source, endPosition);
    if (!path.IsValid()) {
        Log::Error("Path to destination {} is invalid for {}({})", goal->Name(), _context->Name(),
                   ToText(endPosition));
        return OnMistake();
    }
    if (Global<Switches>().showDebug) ShowPath(_context->Name(), path);

    agentPathCorners = std::move(path.corners);
    currentSegmentIndex = 0;
    currentSegmentProgress = 0;
    nextNormalizedDirection.reset();
    stepsTowardCorners = Global<Switches>().useOldUpdate;
    // When NextSegment returns true the walk is already over, and turning the actor now could
    // disturb whatever run came next.
    if (!stepsTowardCorners && !NextSegment()) _context->SetLookAt(destination, false);
}

void MoveToState::Arrived() {
    Rig().run = false;
    _context->SetLookAt(endPosition + lookAtDirectionAtEnd, false);
}

DestinationRef MoveToState::Destination() const {
    const auto param = ParamAs<MoveToParam>();
    return param ? param->_destination : nullptr;
}

void MoveToState::FinishWalk() {
    // Cleared before Arrived, which may begin a new walk on this object; clearing afterwards would
    // wipe the new path.
    agentPathCorners.clear();
    PlaceAt(endPosition);
    Arrived();
}

void MoveToState::PlaceAt(Vector3 planePosition) {
    _context->GetTransform().SetPosition(PlaneProj::Instance()->NavmeshToWorld(planePosition));
}

Vector3 MoveToState::PlanePosition() const {
    return PlaneProj::Instance()->WorldToNavmesh(_context->GetTransform().Position());
}

bool MoveToState::NextSegment() {
    while (currentSegmentIndex + 1 < agentPathCorners.size()) {
        start = agentPathCorners[currentSegmentIndex];
        destination = agentPathCorners[++currentSegmentIndex];
        // Corners that coincide are skipped, as a segment of no length would make the division
        // below fail.
        if (IsSamePoint(start, destination)) continue;
        worldToSegment = 1 / glm::distance(start, destination);
        return false;
    }
    FinishWalk();
    return true;
}

bool MoveToState::ComputeProgression() {
    while (currentSegmentProgress >= 1) {
        // The surplus is turned into a distance while worldToSegment still belongs to the old
        // segment. Progress 1.5 on a segment 2 long leaves 0.5 / 0.5 = 1 unit; on a next segment 4
        // long that is 1 * 0.25 = 0.25. On one only 0.5 long it is 2, so the loop goes on to the
        // segment after it.
        const float overshoot = (currentSegmentProgress - 1) / worldToSegment;
        if (NextSegment()) return true;
        currentSegmentProgress = overshoot * worldToSegment;
    }
    _context->SetLookAt(destination, false);
    return false;
}

/// The old update, which a cheat brings back. It loses what is left of a step at every corner.
void MoveToState::StepTowardCorner(float distance) {
    const Vector3 position = PlanePosition();
    const Vector3 corner = agentPathCorners[currentSegmentIndex];
    // The direction is worked out once per corner and reset on reaching it, so the actor turns
    // only when it heads for a new one.
    if (!nextNormalizedDirection) {
        nextNormalizedDirection = Normalized(corner - position);
        _context->SetLookAt(corner, false);
    }
    if (glm::distance(position, corner) > distance)
        return PlaceAt(position + *nextNormalizedDirection * distance);

    nextNormalizedDirection.reset();
    PlaceAt(corner);
    if (++currentSegmentIndex < agentPathCorners.size()) return;
    agentPathCorners.clear();
    Arrived();
}

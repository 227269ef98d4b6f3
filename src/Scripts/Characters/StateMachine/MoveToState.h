#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Characters/StateMachine/CharacterState.h"
#include "Scripts/Projection/NavmeshPoint.h"

struct MoveToParam;

/// Walks the actor over the navigation plane to its destination's nearest point, and turns it the way that
/// point faces. Each kind of actor has a subclass, which stands in for this one and says what follows.
/// Arrived and OnMistake may come from inside `begin`.
class MoveToState : public CharacterState {
public:
    void begin() override;
    void update(float deltaTime) override;
    bool updateInStory() const override { return true; }
    Kvo::Core::StateType GetStateType() const override { return typeid(MoveToState); }
    std::string ToString() const override;

    // Cheats, and a label.
    static void ToggleNavigationDebug();
    static void ToggleNavigationUpdate();
    static std::string NavigationType();

protected:
    virtual void InitPath();
    virtual void OnStartMoving() { Rig().run = true; }

    /// An override calls this first, and then finishes the action.
    virtual void Arrived();

    /// There is no way there. The actor is put at the end and arrives, so that the level can go on.
    virtual void OnMistake() { FinishWalk(); }

    /// Where this run leads; empty if that is gone.
    DestinationRef Destination() const;

private:
    void FinishWalk();
    void PlaceAt(Vector3 planePosition);
    Vector3 PlanePosition() const;

    /// Both return true when the walk is over, and the state may already be on another run.
    bool NextSegment();
    bool ComputeProgression();

    void StepTowardCorner(float distance);

    // All positions are on the navigation plane.
    std::vector<Vector3> agentPathCorners;  // empty unless a path is being walked
    Vector3 endPosition;
    Vector3 lookAtDirectionAtEnd;
    std::size_t currentSegmentIndex = 0;  // of the corner that ends the segment
    Vector3 start;
    Vector3 destination;
    float currentSegmentProgress = 0;  // 0 to 1
    float worldToSegment = 0;          // 1 / the segment's length

    bool stepsTowardCorners = false;  // this walk began under the old update
    std::optional<Vector3> nextNormalizedDirection;
};

struct MoveToParam : Kvo::Core::ParamForState<MoveToState> {
    explicit MoveToParam(DestinationRef destination) : _destination(std::move(destination)) {}
    MoveToParam(Vector3 position, NavmeshPoint::SpaceParam space);

    /// To where the point is now, but facing down the screen.
    explicit MoveToParam(const AnchorPoint& point);

    std::string ToString() const;

    DestinationRef _destination;
};

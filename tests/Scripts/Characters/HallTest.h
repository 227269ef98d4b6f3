/*
 * This is the shared ground for tests of single actors: it starts a shift of its own and offers
 * ways to put people in the hall by screen position. Place gives a plain character, while
 * PlaceWalker adds a state machine whose finished actions can be counted.
 */
#pragma once

#include "Scripts/Characters/StateMachine/WalkingStates.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Support/SmallGameTest.h"

/// An actor on the level clock, with whichever states a test gives it.
class Walker : public CharacterBehaviour {
public:
    using CharacterBehaviour::BuildMachine;

    // Counts first, then starts the next queued action, and falls back to idling when there is
    // none. Three queued actions therefore end with a count of 3 and an idle walker.
    void OnActionFinished() override {
        ++finished;
        if (!StartNextAction()) Machine().changeState<IdleState>();
    }

    int finished = 0;

private:
    void Tick() override { Machine().update(LevelScheduler::floatLevelDeltaTime()); }
};

/// A long shift without passengers in the real check-in hall.
class HallTest : public SmallGameTest {
protected:
    // The files have to be written before StartShift, which is to run with them.
    HallTest() {
        Write("A.yaml",
              "{ type: Location, commonScenes: [Common, Locations/CheckIn/Floor], levels: [A1, A2] }");
        Write("A1.yaml", "{ type: LevelBalancing, showShop: false, serviceDuration: 600000 }");
        Write("Common.scene.yaml", R"(
            - { name: Scheduler, LevelScheduler: , VorloPointerManager: { enabled: false } }
            - template: Levels/Cameras)");
        StartShift();
    }

    static Vector3 At(Vector2 screen) { return PlaneProj::Instance()->ScreenToWorld(screen); }

    /// A destination exactly there, which a bare point is not.
    static std::shared_ptr<NavmeshPoint> Spot(Vector2 screen) {
        return std::make_shared<NavmeshPoint>(At(screen + Vector2(0, 0.25f)),
                                              NavmeshPoint::SpaceParam::WorldSpace);
    }

    static Character& Place(std::string_view person, Vector2 screen = {0, 4}) {
        const Ref<GameObject> object =
            Instantiate(*Resources::LoadTemplate(fmt::format("People/{}", person)));
        object->GetTransform().SetPosition(At(screen));
        return *object->GetComponent<Character>();
    }

    template <class... States>
    static Walker& PlaceWalker(Vector2 screen = {0, 4}) {
        auto& walker = Place("Tilda", screen).GetGameObject().AddComponent<Walker>();
        // IdleState is always included, because OnActionFinished changes to it whatever other
        // states a test asks for.
        walker.BuildMachine<IdleState, States...>();
        return walker;
    }

    void SetCutScene(bool playing) {
        if (playing) {
            Events().introStarted.Invoke();
        } else {
            Events().introFinished.Invoke();
        }
        // One step lets the actors react to the event before the test looks at them.
        Step();
    }
};

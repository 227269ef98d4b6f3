/*
 * Flies objects and interface elements along timed arcs, shakes the camera and lets objects follow
 * one another, then compares positions after a set number of frames. The flight tests share one
 * object and a counter that the landing callback raises, so a landing that comes twice or not at
 * all shows in the number. The shake tests write their settings as YAML, load them as assets and
 * send them over the event bus or straight to a shaker.
 */
#include "Scripts/Motion/CameraShakers.h"
#include "Scripts/Motion/MoveTransformWithCMR.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Support/FloorTest.h"

namespace {

class FlightTest : public FloorTest {
protected:
    static Ref<Transform> Make() { return GameObject::Create("Thing").GetTransform(); }

    const Ref<Transform> thing = Make();
    int arrivals = 0;
    const MoveTransformWithCMR::Callback count = [this] { ++arrivals; };
};

TEST_F(FlightTest, ArchesOnScaledTimeAndLandsOnce) {
    MoveTransformWithCMR::MoveTransform(thing, {1, 0, 0}, Vector3(5, 0, 3), 500, 0.5f, count);
    EXPECT_THAT(thing->Position(), IsAt(1, 0, 0));
    // Fifteen frames are half of the 500 ms, so x is halfway from 1 to 5 and z halfway to 3. The
    // 60 frames at scale 0 would have ended the flight if they counted.
    Step(15);
    Time::SetScale(0);
    Step(60);
    EXPECT_THAT(thing->Position(), IsAt(3, 0.3125f, 1.5f));
    EXPECT_EQ(arrivals, 0);

    Time::SetScale(1);
    Step(20);
    EXPECT_THAT(thing->Position(), IsAt(5, 0, 3));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(FlightTest, AnElementFollowsItsEndByAnchoredPosition) {
    LoadScene(R"(
- name: Tray
  rect: { position: [300, 300] }
  children: [{ name: Item, rect: { anchor: [0, 0] } }, { name: Slot, rect: { anchor: [0, 0] } }])");
    RectTransform& item = Get<RectTransform>("Item");
    MoveTransformWithCMR::MoveRectTransform(item, {0, 0}, Get<RectTransform>("Slot"), 200, 1);
    Step(5);
    Get<RectTransform>("Slot").SetAnchoredPosition({40, 10});
    // With the five frames before, this passes the 200 ms, so the item has landed where Slot is
    // now and not where it was at the start.
    Step(10);
    EXPECT_EQ(item.AnchoredPosition(), Vector2(40, 10));
}

TEST_F(FlightTest, OutlastsNoTimeALostEndAndAnotherFlightsLostObject) {
    const Ref<Transform> end = Make();
    const Ref<Transform> lost = Make();
    const Ref<Transform> sudden = Make();
    end->SetPosition({2, 2, 0});
    MoveTransformWithCMR::MoveTransform(thing, {}, end, 200, 1, count);
    MoveTransformWithCMR::MoveTransform(lost, {}, end, 200, 1, count);
    MoveTransformWithCMR::MoveTransform(sudden, {}, end, 0, 1, count);
    DestroyImmediate(end->GetGameObject());
    DestroyImmediate(lost->GetGameObject());

    Time::SetScale(0);
    Step();
    EXPECT_THAT(sudden->Position(), IsAt(2, 2, 0));
    Time::SetScale(1);
    Step(15);
    EXPECT_THAT(thing->Position(), IsAt(2, 2, 0));
    // The two are sudden, which needs no time even at scale 0, and thing, which lands where the
    // end last was. The flight of the destroyed object runs no callback.
    EXPECT_EQ(arrivals, 2);
}

TEST_F(FlightTest, ACallbackMayClearTheLevelAndStartAnotherFlight) {
    MoveTransformWithCMR::MoveTransform(Make(), {}, Axis::up, 0, 1, count);
    MoveTransformWithCMR::MoveTransform(thing, {}, Axis::up, 0, 1, [&] {
        Events().onClearLevel.Emit();
        MoveTransformWithCMR::MoveTransform(thing, Axis::up, Axis::right, 0, 1);
    });
    // Both flights are due in this frame, so a count of 0 means that the second landed first and
    // its clearing dropped the other. The flight begun in the callback waits for the next frame,
    // though it lasts 0 ms.
    Step();
    EXPECT_THAT(thing->Position(), IsAt(0, 1, 0));
    Step();
    EXPECT_THAT(thing->Position(), IsAt(1, 0, 0));
    EXPECT_EQ(arrivals, 0);
}

class MotionTest : public FloorTest {
protected:
    // Each pair has equal ends, which leaves nothing to chance: the shake can be expected exactly
    // 3 away from rest.
    AssetPtr<Kvo::ShakeParameters> Jolt() {
        Write("Jolt.yaml",
              "{ type: ShakeParameters, duration: 500, horizontalMove: [1, 1], horizontalRange: [3, 3] }");
        return Resources::Load<Kvo::ShakeParameters>("Jolt");
    }
};

TEST_F(MotionTest, TheLevelsShakeEndsWithTheLevel) {
    LoadFloor("");
    Events().cameraShake.Emit(Jolt());
    Step(3);
    EXPECT_THAT(Get<Transform>("Main Camera").Position(), IsAt(3, 6, -14));
    Events().levelFinished.Emit();
    Step();
    EXPECT_THAT(Get<Transform>("Main Camera").Position(), IsAt(0, 6, -14));
}

TEST_F(MotionTest, TheLevelsShakeRepeatsOnlyAsTheLevelClockRuns) {
    LoadFloor("");
    // Called for the file it writes, which Rumble extends.
    Jolt();
    Write("Rumble.yaml", "{ extends: Jolt, delayBeforeRepeat: 2000 }");
    Events().cameraShake.Emit(Resources::Load<Kvo::ShakeParameters>("Rumble"));
    const Transform& camera = Get<Transform>("Main Camera");
    // Three seconds exceed the shake's 500 ms and the delay's 2000, so a repeat timed by frames
    // would have begun by now.
    StepSeconds(3);
    EXPECT_THAT(camera.Position(), IsAt(0, 6, -14));

    LevelScheduler::SetLevelTime(LevelScheduler::levelTime() + 2000);
    Step(2);
    EXPECT_THAT(camera.Position(), IsAt(3, 6, -14));
}

TEST_F(MotionTest, AShakeIn3DTurnsTheCameraAndPutsItBack) {
    LoadScene("- { name: Eye, rotation: [10, 20, 0], Vorlo3DCameraShaker: }");
    auto& shaker = Get<Vorlo3DCameraShaker>("Eye");
    shaker.StartShake(Jolt());
    Step(3);
    // The horizontal range of 3 becomes a turn about x, 10 + 3, and the position stays as it was.
    EXPECT_THAT(shaker.GetTransform().LocalEulerAngles(), IsAt(13, 20, 0));
    EXPECT_THAT(shaker.GetTransform().Position(), IsAt(0, 0, 0));
    shaker.Stop();
    Step();
    EXPECT_THAT(shaker.GetTransform().LocalEulerAngles(), IsAt(10, 20, 0));
}

TEST_F(MotionTest, AFollowerKeepsToItsAxis) {
    LoadScene(R"(
- { name: Leader, position: [5, 2, 7], rotation: 90 }
- { name: Lift, SimpleFollow: { anchor: /Leader, axisFollow: Y, localPosOnLockedAxis: [1, 9, 3], offset: [0, 1] } }
- { name: Arm, SimpleFollow: { anchor: /Leader, offset: [1, 0], rotationOffset: true } })");
    Step();
    // On y it follows, 2 + 1 = 3; the 1 and the 3 come from the locked position, whose 9 goes
    // unused.
    EXPECT_THAT(Get<Transform>("Lift").Position(), IsAt(1, 3, 3));
    // The leader's quarter turn carries the offset (1, 0) to (0, 1), so Arm stands above it and
    // not beside it.
    EXPECT_THAT(Get<Transform>("Arm").Position(), IsAt(5, 3, 7));
}

}  // namespace

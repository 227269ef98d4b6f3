/*
 * Moves, presses and releases the pointer over objects in a scene and checks which of them hear of
 * it. The camera turns world positions into screen positions, and listeners write each event to
 * one log, which tests read and empty through Heard. Other tests ask directly which object lies at
 * a point, and the last drags an interface element.
 */
#include "Engine/Input/InputQueue.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PointerManager/PointerManager.h"
#include "Support/InterfaceTest.h"

namespace Kvo {
namespace {

class PointerManagerTest : public EngineTest {
protected:
    PointerManagerTest() {
        LoadScene(R"(
- { name: Camera, position: [0, 0, -10], Camera: , VorloPointerManager: { myCamera: . } }
- { name: A, position: [-3, 0], Pointable: }
- { name: B, position: [3, 0], DynamicPointable: })");
        Watch("A");
        Watch("B");
    }

    void Watch(const std::string& name) {
        Pointable& pointable = Get<Pointable>(name);
        const auto note = [&](Callbacks<>& event, const char* what) {
            // The name is captured by copy because the listener outlives this call.
            event.AddListener(pointable, [this, name, what] { heard += name + what; });
        };
        note(pointable.OnPointerEnter, "-enter ");
        note(pointable.OnPointerExit, "-exit ");
        note(pointable.OnPointerPressed, "-press ");
        note(pointable.OnPointerReleased, "-release ");
        note(pointable.OnPointerClicked, "-click ");
    }

    static Vector2 At(float x) { return Get<Camera>("Camera").WorldToScreenPoint({x, 0, 0}); }
    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(PointerManagerTest, AClickIsAPressAndAReleaseOnTheSameTarget) {
    Tap(At(-3));
    EXPECT_EQ(Heard(), "A-enter A-press A-release A-click ");
    // The pointer is still over A, so no second enter comes. The release goes to B, where the drag
    // ends, and A stops being pressed without a release or click of its own.
    Drag(At(-3), At(3));
    EXPECT_EQ(Heard(), "A-press A-exit B-enter B-release ");
    EXPECT_FALSE(Get<Pointable>("A").isPressed());
}

TEST_F(PointerManagerTest, LettingGoOfEverythingReleasesAPressButClicksNothing) {
    PressPointer(At(-3));
    Global<InputQueue>().ReleaseEverything();
    Step();
    EXPECT_EQ(Heard(), "A-enter A-press A-release ");
    EXPECT_FALSE(Get<Pointable>("A").isPressed());
}

TEST_F(PointerManagerTest, ABlockSendsNoExitAndSwallowsTheRelease) {
    PressPointer(At(-3));
    GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
    PointerManager::Block(PointerManager::Pause_Menu, true);
    EXPECT_EQ(PointerManager::Instance()->GetBlockerList(), " Pause_Menu Loading");
    ReleasePointer();
    MovePointer(At(0));
    // Pause_Menu still blocks after the loading screen has closed, so the step below must stay
    // silent.
    GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
    Step();
    EXPECT_EQ(Heard(), "A-enter A-press ");

    PointerManager::Block(PointerManager::Pause_Menu, false);
    Step();
    // The exit is made up for once the last block ends, but the release is lost, so A still counts
    // as pressed.
    EXPECT_EQ(Heard(), "A-exit ");
    EXPECT_TRUE(Get<Pointable>("A").isPressed());
}

TEST_F(PointerManagerTest, APointableThatIsDisabledOnReleaseGetsNoClickOrExit) {
    Pointable& pointable = Get<Pointable>("A");
    pointable.OnPointerReleased.AddListener(pointable, [&] { pointable.SetEnabled(false); });
    Tap(At(-3));
    MovePointer(At(0));
    EXPECT_EQ(Heard(), "A-enter A-press A-release ");
}

TEST_F(PointerManagerTest, OnlyADynamicPointableFollowsItsObject) {
    Get<Transform>("A").SetPosition({-5, 0, 0});
    Get<Transform>("B").SetPosition({5, 0, 0});
    Step();
    // A is still found at x = -3, where it was before its object moved.
    EXPECT_EQ(PointerManager::PointableAt({-3, 0})->Name(), "A");
    EXPECT_EQ(PointerManager::PointableAt({5, 0})->Name(), "B");
    // A is already known to the manager, and adding it twice is an error.
    EXPECT_THROW(PointerManager::AddPointableObject(Get<Pointable>("A")), std::logic_error);
}

TEST_F(PointerManagerTest, PriorityWinsThenNearnessThenTheNewest) {
    LoadScene(R"(
- { name: High, position: [0, 0, 9], Pointable: { overridePriority: true, priority: 5 } }
- { name: Low, position: [0, 0, 8], Pointable: { overridePriority: true, priority: 3 } }
- { name: Balloon, UIPointable: }
- { name: Older, Pointable: }
- { name: Newer, Pointable: }
- { name: Far, position: [0, 0, 1], Pointable: })");
    Get<UIPointable>("Balloon").ActivateUIPointable({0, 0}, true);
    // Each winner is disabled so that the next in rank comes up. High wins although it is farthest
    // from the camera; Newer and Older are equally near, so the one listed later goes first.
    for (const char* expected : {"High", "Low", "Balloon", "Newer", "Older", "Far"}) {
        const Ref<Pointable> target = PointerManager::PointableAt({0, 0});
        EXPECT_EQ(target->Name(), expected);
        target->SetEnabled(false);
    }
}

using DraggableMonoTest = InterfaceTest;

TEST_F(DraggableMonoTest, KeepsThePointWhereItWasTaken) {
    LoadCanvas("\n    - { name: Bag, NonDrawingGraphic: , DraggableMono: }");
    PressAt(CenterOf("Bag") + Vector2(-20, 10));
    Slide({20, 0});  // far enough for the drag to begin
    // Measured after the drag has begun, so that movement used up by starting it does not enter
    // the comparison.
    const Vector2 before = CenterOf("Bag");
    Slide({300, 100}, 2);
    EXPECT_LT(glm::distance(CenterOf("Bag"), before + Vector2(300, 100)), 0.01f);
    EXPECT_LT(before.x, 660);
}

}  // namespace
}  // namespace Kvo

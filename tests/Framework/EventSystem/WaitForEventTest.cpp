/*
 * Checks WaitForEvent without a routine, by asking KeepWaiting() after each raise. A wait listens
 * from its construction, is over from the first raise until it is reset, and holds the latest
 * payload.
 */
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/EventSystem/WaitForEvent.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

class WaitForEventTest : public EngineTest {
protected:
    StringEvent& bought = GameEventSystem::Events().diaryPartBought;
    // Only its address matters: an owner need not be a component.
    int owner = 0;
};

TEST_F(WaitForEventTest, AWaitStaysOverUntilResetAndKeepsTheLastPayload) {
    WaitForEvent wait(bought, &owner);
    EXPECT_TRUE(wait.KeepWaiting());
    bought.Invoke("first");
    bought.Invoke("second");
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_EQ(wait.GetParam(), "second");

    wait.ResetEvent();
    EXPECT_TRUE(wait.KeepWaiting());
    bought.Invoke("third");
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_EQ(wait.GetParam(), "third");

    wait.ResetEvent();
    // Takes the listener off the event, so the fourth raise can't end the wait that was just
    // reset.
    wait.Dispose();
    bought.Invoke("fourth");
    EXPECT_TRUE(wait.KeepWaiting());
    EXPECT_EQ(bought.ListenerCount(), 0);
}

TEST_F(WaitForEventTest, AWaitCanBeCancelledOrSilencedWithItsOwner) {
    WaitForEvent cancelled(GameEventSystem::Events().endOfShift, &owner);
    cancelled.CancelWait();
    EXPECT_FALSE(cancelled.KeepWaiting());

    WaitForEvent silenced(bought, &owner);
    GameEventSystem::UnregisterFromAllEvents(&owner);
    bought.Invoke("late");
    // Losing the listener does not end the wait, unlike CancelWait().
    EXPECT_TRUE(silenced.KeepWaiting());

    const auto scope = GameEventSystem::Context(&owner);
    // The wait names its own owner, which an open scope forbids.
    EXPECT_ANY_THROW(WaitForEvent(bought, &owner));
}

}  // namespace
}  // namespace Kvo

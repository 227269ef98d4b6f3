/*
 * Plays a short shift with a hidden mouse and checks when it peeks out, what finding it earns and
 * how the cheat brings it back. OpenWith puts the mouse's fields into the floor's description, and
 * IsOut goes by whether an active "Pobble/Hit" can be found. Tests move along the scheduler's
 * level time, which is in milliseconds, with StepTo and PeeksUntil, or by seconds with
 * StepSeconds. They stop at 7900 at the latest, just before the shift of 8000 runs out.
 */
#include <map>

#include "Framework/Cheats/CheatMessages.h"
#include "Scripts/FindTheMouseGame/FindTheMouseGame.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Scripts/VFX/VFXUI.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Pobble at [6, 1], clear of the floor's stations, in a shift of 8 s: with the template's schedule and no
/// random shift, it peeks out at 2, 4 and 6 s, for 1.5 s each.
class MouseTest : public SmallFloorTest {
protected:
    MouseTest() { Write("A1.yaml", "{ type: LevelBalancing, showShop: false, serviceDuration: 8000 }"); }

    // The default takes the random shift out, so that the peeks come at fixed times.
    void OpenWith(std::string_view mouseFields = "appearances: { appearanceRandomTimeShift: 0 }") {
        // Doubled braces come out of fmt::format as single ones; the lone pair is where
        // mouseFields goes.
        Open(fmt::format(R"(
- LevelCustomerList:
- {{ name: Pobble, template: Mouse/Pobble, position: [6, 1], FindTheMouseGame: {{ {} }} }})",
                         mouseFields));
    }

    static FindTheMouseGame& Mouse() { return Get<FindTheMouseGame>("Pobble"); }
    static bool IsOut() { return FindObject("Pobble/Hit").operator bool(); }
    /// Where it peeks out, whether it shows or not.
    void TapMouse() {
        // The object is inactive while the mouse hides, so a search without Inactive::Include
        // would find nothing to take a position from.
        const Vector3 at = FindObject("Pobble/Hit", Inactive::Include)->GetTransform().Position();
        Tap(Camera::Main()->WorldToScreenPoint(at));
    }
    void StepTo(int levelTime) {
        StepUntil([&] { return LevelScheduler::levelTime() >= levelTime; });
    }

    /// Steps to that level time, counting the times that it comes out.
    int PeeksUntil(int levelTime) {
        int peeks = 0;
        // Starting from the present state leaves out a peek already under way. Only a change from
        // hidden to out counts, so a peek that lasts many frames counts once.
        bool wasOut = IsOut();
        StepUntil([&] {
            if (IsOut() && !wasOut) ++peeks;
            wasOut = IsOut();
            return LevelScheduler::levelTime() >= levelTime;
        });
        return peeks;
    }

    static int Score() { return ScoreSystem::Instance()->GetScore(); }
};

TEST_F(MouseTest, ItIsFoundByATapWhileItShowsOnceForOneBonusAndPeeksNoMore) {
    OpenWith();
    Record({"mouseFound"});
    TapMouse();  // still hidden: the tap reaches nothing
    EXPECT_FALSE(Mouse().IsFound());

    // 2300 lies within the first peek, which lasts from 2000 to 3500.
    StepTo(2300);
    ASSERT_TRUE(IsOut());
    TapMouse();
    EXPECT_TRUE(Mouse().IsFound());
    // A second find, made directly, must add neither an event nor a score: the total stays at 50.
    Mouse().Found();
    EXPECT_THAT(heard, ElementsAre("mouseFound"));
    EXPECT_EQ(Score(), 50);
    EXPECT_TRUE(ScoreSystem::Instance()->HasFoundMouse());
    const Ref<TextWithScoreFeedbackUI> message = FindObjectOfType<TextWithScoreFeedbackUI>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->feedbackText->text, "You've found Pobble!");
    EXPECT_EQ(message->scoreText->text, "+50");

    // The peeks due at 4 and 6 s don't come once the mouse is found.
    EXPECT_EQ(PeeksUntil(7900), 0);
    EXPECT_THAT(heard, ElementsAre("mouseFound"));
    EXPECT_EQ(Score(), 50);
}

TEST_F(MouseTest, WithoutASchedulePobbleNeverPeeksOutByItself) {
    Open(R"(
- LevelCustomerList:
- { name: Unscheduled, template: Mouse/Pobble, position: [6, 1], FindTheMouseGame: { appearances: ~ } }
- { name: NoPeeks, template: Mouse/Pobble, position: [-6, 1], FindTheMouseGame: { appearances: { appearanceCount: 0 } } }
- { name: Pobble, template: Mouse/Pobble, position: [0, 1], FindTheMouseGame: { appearances: { appearanceRandomTimeShift: 0 } } })");
    std::map<std::string, int> peeks;
    std::map<std::string, bool> wasOut;
    StepUntil([&] {
        for (const std::string name : {"Unscheduled", "NoPeeks", "Pobble"}) {
            const bool out = FindObject(name + "/Hit").operator bool();
            // An entry in peeks is made only by a first peek, so the final comparison with a
            // single entry also proves that the other two mice never came out.
            if (out && !wasOut[name]) ++peeks[name];
            wasOut[name] = out;
        }
        return LevelScheduler::levelTime() >= 7900;
    });
    EXPECT_EQ(peeks, (std::map<std::string, int>{{"Pobble", 3}}));
}

TEST_F(MouseTest, TheCheatShowsEvenAFoundMouseForOneAppearance) {
    // No floor is open yet, so there is no mouse to show and the cheat answers with a message.
    FindTheMouseGame::ShowMouse();
    EXPECT_THAT(Kvo::CheatMessages::Messages().back().text, HasSubstr("No active mouse found"));

    OpenWith();
    Mouse().Found();
    StepSeconds(2);
    FindTheMouseGame::ShowMouse();
    EXPECT_FALSE(Mouse().IsFound());
    StepSeconds(0.5f);
    EXPECT_TRUE(IsOut());
    // This makes 1.7 s since the cheat, past the 1.5 s of one appearance and still before the peek
    // time at 4 s.
    StepSeconds(1.2f);
    EXPECT_FALSE(IsOut());
}

TEST_F(MouseTest, TheCheatDuringAPeekLeavesItHiddenAfterwards) {
    OpenWith();
    StepTo(2500);
    ASSERT_TRUE(IsOut());
    // The cheat comes at about 2500, in the middle of a peek. The two checks fall at about 4200
    // and 5200, both inside the scheduled peek of 4000 to 5500, so they show that the schedule no
    // longer runs after the cheat.
    FindTheMouseGame::ShowMouse();
    StepSeconds(1.7f);
    EXPECT_FALSE(IsOut());
    StepSeconds(1);
    EXPECT_FALSE(IsOut());
}

}  // namespace

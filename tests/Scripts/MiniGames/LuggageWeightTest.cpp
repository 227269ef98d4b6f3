/*
 * Plays the weighing game from the station to the belt: a passenger brings a bag to Weigher, the
 * player picks the weight class the gauge shows, a ticket is printed, and the pointer sticks it on
 * the bag. The helpers follow that order and must be called in it, as each waits for the state the
 * next one needs. The constructor opens the floor, so a test starts with a running level. The
 * events gathered in heard show that weighing, finish and closing come once and in that order, or
 * not at all when the level is restarted.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Framework/PointerManager/PointerManager.h"
#include "Framework/PopupManager/BasePopupDialog.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Luggage/ConveyorEntry.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/MiniGames/LuggageWeight/AnimatedWeightLuggage.h"
#include "Scripts/MiniGames/LuggageWeight/LuggageWeightMiniGame.h"
#include "Scripts/MiniGames/LuggageWeight/WeightGauge.h"
#include "Scripts/MiniGames/LuggageWeight/WeightTicket.h"
#include "Scripts/MiniGames/LuggageWeight/WeightTicketDragNDrop.h"
#include "Scripts/Shift/PauseManager.h"
#include "Support/SmallFloorTest.h"

namespace {

using namespace LuggageWeight;
using testing::ElementsAre;
using testing::HasSubstr;

/// The game's own window and presets, at Weigher, a station whose service ends with the game and which has
/// a way to a belt. A level without presets of its own plays the easy ones: 9 s, a tenth lost per mistake.
class LuggageWeightTest : public SmallFloorTest {
protected:
    // Weigh opens the game through resultGame, and WeigherWay joins the station to the belt's In
    // point, where a weighed bag goes. Bare has a look for the belt and none for the weighing,
    // which gives a bag that exists but can't be shown. The assets are written before Open()
    // because the floor refers to them by name.
    LuggageWeightTest() {
        Write("Weigh.yaml", R"(
            type: Treatment
            heroTimedAnimation: { clip: People/Clips/Work, duration: 500 }
            resultGame: { gameTemplate: MiniGames/LuggageWeight/LuggageWeight })");
        Write("Weighing.yaml", "{ extends: Wait, services: [Weigh] }");
        Write("Bare.yaml", "{ type: Luggage, templateConveyor: Locations/CheckIn/Luggage/CoralOnBelt }");
        Record({"miniGameFinished", "miniGameClosed", "customerLuggageWeighted"});
        Open(R"(
            - name: Weigher
              template: Place
              position: [6, 6.5]
              Station: { parameters: Weighing }
            - name: Belt
              LuggageConveyor: { conveyorPoints: [./In, ./Out], spawnAutomatically: false }
              children: [{ name: In, position: [6.5, 8], ConveyorPoint: }, { name: Out, position: [8, 8], ConveyorPoint: }]
            - name: WeigherWay
              ConveyorEntry: { parentStation: /Weigher, conveyorPoint: /Belt/In }
            - LevelCustomerList:)");
    }

    static AssetPtr<MiniGame> Game() {
        return Resources::Load<MiniGame>("MiniGames/LuggageWeight/LuggageWeight");
    }
    static Ref<LuggageWeightMiniGame> Window() { return FindObjectOfType<LuggageWeightMiniGame>(); }
    static AssetPtr<Luggage> Coral() { return Resources::Load<Luggage>("Locations/CheckIn/Luggage/Coral"); }

    /// A passenger with that bag, at Weigher, once the heroine has started the game for it.
    Ref<Customer> Weigh(AssetPtr<Luggage> luggage) {
        // The passenger gets the bag before walking to the station, so it is there when the game
        // starts. The tap waits for RequiresHero(), and the window follows the heroine's 500 ms of
        // work.
        const Ref<Customer> customer = Seat("hearts: 1, maxMood: 5, orders: [Weighing]");
        customer->SetLuggage(std::move(luggage));
        Send(customer, "Weigher");
        StepUntil([&] { return customer->RequiresHero(); });
        TapOn("Weigher");
        StepUntil([] { return Window() && !Window()->IsOpening(); });
        return customer;
    }

    /// Until the needle has settled and every button is lit.
    void StepUntilWeighed() {
        // The bag must be ready, the needle still and each button lit, all in the same step. The
        // window isn't checked for null, so it has to be open before this is called.
        StepUntil([] {
            const Ref<LuggageWeightMiniGame> window = Window();
            return window->WeightLuggage()->ReadyToBeWeighed() && !window->weightGauge->IsSwinging() &&
                   std::ranges::all_of(window->weightButtons,
                                       [](const WeightButton& b) { return b.button->IsInteractable(); });
        });
    }

    static Vector2 Middle(const Component& element) {
        return ScreenCenter(*element.GetComponent<RectTransform>());
    }

    /// The index of a button of the drawn class, or of another.
    static int ButtonFor(bool right) {
        const Ref<LuggageWeightMiniGame> window = Window();
        for (int i = 0; i < static_cast<int>(window->weightButtons.size()); ++i) {
            // The result of the comparison is itself compared with the argument: true finds the
            // button of the drawn class, false the first button of another class.
            if ((window->weightButtons[i].weightCategory == window->DrawnWeight().category) == right)
                return i;
        }
        // Press() passes this on to at(), which throws for -1, so a missing button can't end in a
        // tap somewhere else.
        return -1;
    }

    void Press(int button) { Tap(Middle(*Window()->weightButtons.at(button).button)); }

    void PrintRightTicket() {
        Press(ButtonFor(true));
        StepUntil([] { return Window()->weightTicketDragNDrop->IsDragable(); });
    }

    /// Takes the ticket and lets go of it beside the bag, then brings the pointer over the bag.
    void StickTicket() {
        // The ticket needs no held finger. Released at (100, 100) it goes on following the
        // pointer, and coming over the stamp's place is enough to stick it, with no second press.
        const Ref<WeightTicketDragNDrop> ticket = Window()->weightTicketDragNDrop;
        PressPointer(Middle(*ticket));
        MovePointer({100, 100});
        ReleasePointer();
        Step(3);
        MovePointer(Middle(*Window()->WeightLuggage()->StampImage()));
        Step();
    }
};

TEST_F(LuggageWeightTest, AWeighingWonByPointerScoresThePassengerAndSendsTheBagToTheBelt) {
    // A first play has no timer, and this test measures the time that a mistake costs.
    Game()->SetTutorial(false);
    const Ref<Customer> customer = Weigh(Coral());
    const Ref<LuggageWeightMiniGame> window = Window();
    EXPECT_GT(window->GetTimeLeft(), 8000);
    StepUntilWeighed();
    EXPECT_NEAR(window->weightGauge->DisplayedWeight(), window->DrawnWeight().weight(), 1e-4);
    // Without this entry WeightD has no curve, so the lookup must throw. The needle has already
    // settled, so the swing doesn't need the list any more.
    window->weightGauge->gaugeMovements.pop_back();  // the heavy class's swing
    EXPECT_THAT([&] { window->weightGauge->GetCurveForCategory(LuggageWeightCategory::WeightD); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("LuggageWeightCategory 'WeightD' has no associated AnimationCurve.")));

    // A wrong class costs a tenth of the 9 s, and greys out that button alone.
    const int wrong = ButtonFor(false);
    const int before = window->GetTimeLeft();
    Press(wrong);
    // A tenth of 9000 ms is 900. The tolerance of 60 ms covers the few frames of the tap itself,
    // during which the timer goes on.
    EXPECT_NEAR(window->GetTimeLeft(), before - 900, 60);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(window->weightButtons[i].button->IsInteractable(), i != wrong) << i;

    // The ticket can't be taken before it is printed.
    Press(ButtonFor(true));
    EXPECT_FALSE(window->weightTicketDragNDrop->IsDragable());
    EXPECT_TRUE(std::ranges::none_of(window->weightButtons,
                                     [](const WeightButton& b) { return b.button->IsInteractable(); }));
    // The ticket counts as printed slightly before it can be taken; the extra step lets dragging
    // be enabled.
    StepUntil([&] { return window->weightTicket->IsPrinted(); });
    Step();
    ASSERT_TRUE(window->weightTicketDragNDrop->IsDragable());
    const Ref<Animator>& glow = window->weightTicket->glowAnimator;
    StepSeconds(0.3f);
    EXPECT_EQ(glow->CurrentState().name, "Pulse") << "the printer glows while its ticket waits";

    // Let go beside the bag, it still follows the pointer; over the bag, the bag takes it.
    const Ref<WeightTicketDragNDrop> ticket = window->weightTicketDragNDrop;
    // The same moves as in StickTicket(), taken apart so that each stage can be checked.
    PressPointer(Middle(*ticket));
    MovePointer({100, 100});
    ReleasePointer();
    StepSeconds(0.5f);
    EXPECT_EQ(glow->CurrentState().name, "Empty") << "and no longer once it is taken";
    EXPECT_TRUE(ticket->IsDragged());
    EXPECT_NEAR(Middle(*ticket).x, 100, 10);
    MovePointer(Middle(*window->WeightLuggage()->StampImage()));
    Step();
    EXPECT_FALSE(ticket->IsDragged());
    // As a child of the bag's animated parent, the ticket moves along with the bag from here on.
    EXPECT_EQ(ticket->GetTransform().Parent(), window->animatedWeightLuggageParent);
    EXPECT_EQ(ticket->TicketImage()->sprite, window->weightButtons[ButtonFor(true)].finalTicketSprite);

    const int timeLeft = window->GetTimeLeft();
    const int hearts = customer->mood->GetnumberOfFilledHearts();
    StepSeconds(0.5f);
    EXPECT_EQ(window->GetTimeLeft(), timeLeft) << "the timer stops at the stamp";
    StepUntilEvent("miniGameClosed", 3);
    // Each threshold below the time left is worth one heart, and one equal to it is worth none.
    // With thresholds of 1000, 2000 and 3000, for example, 2500 ms left would give two. Reading
    // them from the preset keeps the expectation right when the balancing changes.
    const int won = static_cast<int>(std::ranges::count_if(
        Resources::Load<LuggageWeightMiniGamePreset>("MiniGames/LuggageWeight/Presets/Easy")->heartsTimes,
        [&](int h) { return h < timeLeft; }));
    EXPECT_EQ(Game()->FinalScore, won);
    EXPECT_EQ(customer->mood->GetnumberOfFilledHearts(), hearts + won);
    EXPECT_THAT(heard, ElementsAre("customerLuggageWeighted", "miniGameFinished", "miniGameClosed"));
    EXPECT_FALSE(customer->luggageTransform) << "no longer carried";
    EXPECT_TRUE(Get<ConveyorEntry>("WeigherWay").GetCurrentLuggage());
}

TEST_F(LuggageWeightTest, APlayEndsOnceWhateverEndsIt) {
    Game()->SetTutorial(false);
    const struct {
        const char* name;
        bool timeOut;
    } cases[] = {{"left to time out", true}, {"finished by the cheat while it celebrates", false}};
    for (const auto& each : cases) {
        heard.clear();
        const Ref<Customer> customer = Weigh(Coral());
        if (!each.timeOut) {
            StepUntilWeighed();
            PrintRightTicket();
            StickTicket();
            // The stamp has already won the game, so the cheat cuts into its celebration, and a
            // second call follows 0.2 s later. All of these endings together must give one finish.
            MiniGameWindow::FinishMiniGame();
            StepSeconds(0.2f);
            MiniGameWindow::FinishMiniGame();
        }
        StepUntil([] { return !Window(); }, 12);
        // Time for a belated second finish to show up in the exact list below.
        StepSeconds(1.5f);
        EXPECT_THAT(heard, ElementsAre("customerLuggageWeighted", "miniGameFinished", "miniGameClosed"))
            << each.name << ": the bag counts as weighed either way";
        EXPECT_FALSE(customer->luggageTransform) << each.name;
        // The next passenger is sent to the same station, so it must be free first.
        StepUntil([] { return Get<Station>("Weigher").IsFree(); });
    }
}

TEST_F(LuggageWeightTest, WithNoBagToShowAFirstPlayReportsItAndEndsAtOnceWithNothing) {
    EXPECT_TRUE(Game()->Tutorial());
    for (const AssetPtr<Luggage>& luggage : {AssetPtr<Luggage>(), Resources::Load<Luggage>("Bare")}) {
        heard.clear();
        const Ref<Customer> customer = Seat("hearts: 1, maxMood: 5, orders: [Weighing]");
        customer->SetLuggage(luggage);
        Send(customer, "Weigher");
        StepUntil([&] { return customer->RequiresHero(); });
        // Read just before the game starts, so that whatever the wait does to the mood stays out
        // of the comparison.
        const int hearts = customer->mood->GetnumberOfFilledHearts();
        TapOn("Weigher");
        StepUntilEvent("miniGameClosed", 2);
        EXPECT_EQ(Game()->FinalScore, 0);
        EXPECT_EQ(customer->mood->GetnumberOfFilledHearts(), hearts);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no bag")));
        // A play that showed nothing must not use up the tutorial. This also makes the second
        // round a first play, with no timer that could end it.
        EXPECT_TRUE(Game()->Tutorial()) << "still to be shown";
        for (const Ref<Kvo::BasePopupDialog>& dialog : FindObjectsOfType<Kvo::BasePopupDialog>())
            Destroy(dialog->GetGameObject());  // the designer's notice of the missing bag
        StepUntil([] { return Get<Station>("Weigher").IsFree(); });
    }
}

TEST_F(LuggageWeightTest, WithNoPassengerTheCheatsBagIsWeighedForNobody) {
    Game()->SetTutorial(false);
    MiniGame::LuggageMinigame(Game(), Resources::Load<Luggage>("Locations/CheckIn/Luggage/Teal"));
    StepUntil([] { return Window() && !Window()->IsOpening(); });
    EXPECT_EQ(Window()->WeightLuggage()->GetGameObject().Name(), "Teal");
    StepUntilWeighed();
    PrintRightTicket();
    StickTicket();
    StepUntilEvent("miniGameClosed", 3);
    EXPECT_THAT(heard, ElementsAre("customerLuggageWeighted", "miniGameFinished", "miniGameClosed"));
    // The weighing is reported as usual, but there is no passenger whose bag could be passed on,
    // so the entry stays empty.
    EXPECT_EQ(Get<ConveyorEntry>("WeigherWay").GetLuggageState(), ConveyorEntry::LuggageState::None);

    // A plain launch without a passenger weighs the window's own bag.
    MiniGame::Run(Game(), nullptr, false);
    StepUntil([] { return Window() && !Window()->IsOpening(); });
    // Coral and not Teal, so the bag from the cheat hasn't stayed behind for the next launch.
    EXPECT_EQ(Window()->WeightLuggage()->GetGameObject().Name(), "Coral");
}

TEST_F(LuggageWeightTest, LeavingMidGameLeavesNothingBehind) {
    // The tutorial flag isn't cleared here, so no timer can end the game before the restart does.
    Weigh(Coral());
    StepUntilWeighed();
    PrintRightTicket();
    PressPointer(Middle(*Window()->weightTicketDragNDrop));
    Step(2);
    ASSERT_TRUE(Window()->weightTicketDragNDrop->IsDragged());
    const auto playing = [](const std::string& sound) {
        const AssetPtr<AudioClip> clip = Resources::Load<AudioClip>("MiniGames/LuggageWeight/Audio/" + sound);
        return std::ranges::any_of(FindObjectsOfType<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() == clip;
        });
    };
    // The sound must be running at this point, or its silence after the restart would prove
    // nothing.
    ASSERT_TRUE(playing("Print"));
    LevelScheduler::RestartLevel();
    StepUntilEvent("startOfShift", 10);
    ReleasePointer();
    Step(2);
    EXPECT_FALSE(Window());
    EXPECT_FALSE(Kvo::PointerManager::Instance()->IsBlocked());
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(playing("Print") || playing("Pick"));
    EXPECT_THAT(heard, ElementsAre()) << "the game just goes, with the level";
}

}  // namespace

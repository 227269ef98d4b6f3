#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Rendering/Screen.h"
#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GameBar/ScoreBar_UI.h"
#include "Scripts/Products/SelfCookingItemButton.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/VFX/PooledEffects.h"
#include "Scripts/VFX/VFXUI.h"
#include "Support/SmallFloorTest.h"

namespace {

class EffectsTest : public SmallFloorTest {
protected:
    static std::vector<Ref<MoodDrop_UI>> Puffs() { return FindObjectsOfType<MoodDrop_UI>(Inactive::Include); }
    static bool Shown(const MoodDrop_UI& puff) {
        return puff.GetTransform().Find("Picture")->GetComponent<Image>()->IsEnabled();
    }

    /// The boxes of the floating scores' words on the screen, once they have risen.
    static std::vector<Rect> RisenScores() {
        std::vector<Rect> boxes;
        for (const Ref<TextWithScoreFeedbackUI>& score : FindObjectsOfType<TextWithScoreFeedbackUI>()) {
            std::optional<Rect> words;
            for (const Ref<Text>& text : score->GetGameObject().GetComponentsInChildren<Text>()) {
                for (const Rect& box : text->CharacterBoxes()) {
                    for (const Vector2& corner : {box.Min(), box.Max()}) {
                        const Vector2 at = WorldToScreenPoint(
                            text->GetTransform().TransformPoint({corner, 0}), Camera::Main());
                        words =
                            words ? Rect::FromCorners(glm::min(words->Min(), at), glm::max(words->Max(), at))
                                  : Rect::FromCorners(at, at);
                    }
                }
            }
            if (words) boxes.push_back(*words);
        }
        return boxes;
    }

    /// How far apart two boxes are, across or up; less than nothing where they overlap.
    static float Apart(const Rect& a, const Rect& b) {
        return std::max({b.x - a.Max().x, a.x - b.Max().x, b.y - a.Max().y, a.y - b.Max().y});
    }

    /// Stands a passenger with its balloon's anchor at that point of the screen, in viewport units.
    Ref<Customer> SeatAt(Vector2 viewport) {
        const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
        const Ref<Camera> camera = Camera::Main();
        const Vector3 anchor = customer->GetCharacter()->GetBalloonAnchorPosition();
        const Vector3 wanted =
            camera->ViewportToWorldPoint({viewport, camera->WorldToViewportPoint(anchor).z});
        customer->GetTransform().SetPosition(customer->GetTransform().Position() + (wanted - anchor));
        return customer;
    }
};

TEST_F(EffectsTest, OnlyWorkLongerThanHalfASecondHasAClockAndItGoesWhenTheWorkEnds) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
    const auto clock = [&] { return FindObject(customer->Name() + "_ClockCanvas"); };
    for (const int duration : {500, 501}) {
        TimedAnimation work;
        work.duration = duration;
        Events().customerStartedWork.Invoke({work, customer});
        StepSeconds(0.1f);
        EXPECT_EQ(static_cast<bool>(clock()), duration > 500) << duration;
    }
    StepSeconds(0.5f);
    EXPECT_FALSE(clock());
}

TEST_F(EffectsTest, ALostHeartCracksOverThePassengerAndNothingWaitsInSightBefore) {
    Open();
    ASSERT_FALSE(Puffs().empty());
    for (const Ref<MoodDrop_UI>& puff : Puffs()) EXPECT_FALSE(Shown(*puff));

    const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
    Events().moodDecreased.Invoke(customer);
    StepSeconds(0.2f);
    const std::vector<Ref<MoodDrop_UI>> puffs = Puffs();
    const auto shown = std::ranges::find_if(puffs, [](const Ref<MoodDrop_UI>& puff) { return Shown(*puff); });
    ASSERT_NE(shown, puffs.end());
    const Vector2 over =
        WorldToScreenPoint(customer->GetCharacter()->GetBalloonAnchorPosition(), Camera::Main());
    EXPECT_LT(distance(ScreenCenter(*(*shown)->GetComponent<RectTransform>()), over), 40);

    StepSeconds(1);
    for (const Ref<MoodDrop_UI>& puff : Puffs()) EXPECT_FALSE(Shown(*puff));
}

TEST_F(EffectsTest, EachStarIsAnnouncedOnceEvenWhenOneScoreReachesTwo) {
    Open();
    const auto announced = [] {
        std::multiset<std::string> stars;
        for (const Ref<VFXMessageFeedbackUI>& message : FindObjectsOfType<VFXMessageFeedbackUI>())
            if (message->Name().starts_with("Star")) stars.insert(message->Name());
        return stars;
    };
    for (const auto& [score, stars] : {std::pair<int, std::multiset<std::string>>{90, {}},
                                       {250, {"Star1Message", "Star2Message"}},
                                       {260, {"Star1Message", "Star2Message"}},
                                       {320, {"Star1Message", "Star2Message", "Star3Message"}}}) {
        Events().scoreChanged.Invoke(score);
        EXPECT_EQ(announced(), stars) << score;
    }
}

TEST_F(EffectsTest, APileUpOfFloatingTextsRisesApartBelowTheScoreBarAndNextToItsPassenger) {
    Open();
    const Ref<RectTransform> bar = FindObjectOfType<ScoreBar_UI>()->GetComponent<RectTransform>();
    const float barBottom = WorldToScreenPoint(bar->WorldCorners()[0], CameraOf(*bar)).y;
    // Low on the screen there is room to stack; near the bar they go side by side, or lower, but never
    // further from the passenger than beside it.
    for (const float height : {0.45f, 0.8f}) {
        const Ref<Customer> customer = SeatAt({0.3f, height});
        const Vector2 spot =
            WorldToScreenPoint(customer->GetCharacter()->GetBalloonAnchorPosition(), Camera::Main());
        // Every reward that a passenger can earn at once with a floating score, a moment apart, so that
        // each has risen further than the next.
        Events().quickService.Invoke(customer);
        StepSeconds(0.15f);
        Events().quickAction.Invoke(customer);
        StepSeconds(0.15f);
        Events().quickAssign.Invoke(customer);
        StepSeconds(0.15f);
        Events().customerSwap.Invoke(customer);
        // From when the last has grown to its size until the first fades.
        for (const float wait : {0.3f, 0.25f}) {
            StepSeconds(wait);
            const std::vector<Rect> boxes = RisenScores();
            ASSERT_EQ(boxes.size(), 4u) << height;
            const float widest = std::ranges::max(boxes, {}, &Rect::width).width;
            for (size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_LE(boxes[i].Max().y, barBottom) << height << " " << i;
                // Over the spot, or beside whichever is: its words end no further from it than half of
                // those and a small gap.
                EXPECT_LE(std::abs(boxes[i].Center().x - spot.x) - boxes[i].width / 2, widest / 2 + 8)
                    << height << " " << i;
                // Nor do any come down over the passenger's hearts.
                EXPECT_FALSE(boxes[i].Contains(spot)) << height << " " << i;
                for (size_t j = 0; j < i; ++j)
                    EXPECT_GE(Apart(boxes[i], boxes[j]), 4) << height << " " << wait << " " << i << j;
            }
        }
        StepSeconds(1);
    }
}

TEST_F(EffectsTest, FloatingTextsRiseClearOfBusyDecorButStayNextToTheirPassenger) {
    Open(R"(
- LevelCustomerList:
- { name: Board, BusyDecor: { area: [-1.5, 0, 3, 1.5] } })");
    const Ref<Camera> camera = Camera::Main();
    // The board hangs just over the passenger's head, a little narrower than a text. Low on the screen the
    // texts may stack beside it; near the bar the third has no room there, and goes lower beside.
    for (const float height : {0.55f, 0.75f}) {
        const Ref<Customer> customer = SeatAt({0.5f, height});
        const Vector3 anchor = customer->GetCharacter()->GetBalloonAnchorPosition();
        Transform& board = Get<Transform>("Board");
        board.SetPosition({anchor.x, anchor.y + 1.2f, board.Position().z});
        const Rect onScreen =
            Rect::FromCorners(WorldToScreenPoint(board.TransformPoint({-1.5f, 0, 0}), camera),
                              WorldToScreenPoint(board.TransformPoint({1.5f, 1.5f, 0}), camera));
        const Vector2 spot = WorldToScreenPoint(anchor, camera);

        Events().quickService.Invoke(customer);
        Events().quickAction.Invoke(customer);
        StepSeconds(0.4f);
        Events().quickAssign.Invoke(customer);
        StepSeconds(0.6f);
        const std::vector<Rect> boxes = RisenScores();
        ASSERT_EQ(boxes.size(), 3u) << height;
        const float widest = std::ranges::max(boxes, {}, &Rect::width).width;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Rect& box = boxes[i];
            // The ends of the words may reach over the board's edge, but no more.
            const float end = box.width * 0.15f;
            EXPECT_FALSE(Rect(box.x + end, box.y, box.width - 2 * end, box.height).Overlaps(onScreen))
                << height << " " << i;
            EXPECT_LE(std::abs(box.Center().x - spot.x) - box.width / 2, widest / 2 + 8)
                << height << " " << i;
            // Nor does one come down over the passenger's hearts.
            EXPECT_FALSE(box.Contains(spot)) << height << " " << i;
        }
        StepSeconds(1);
    }
}

TEST_F(EffectsTest, FloatingTextsStayWholeOnTheScreenAndOutFromUnderTheInterface) {
    Open("- LevelCustomerList:\n- { name: Spot }");
    const Vector2 screen(Screen::Size());
    std::vector<Rect> interface;
    for (const char* piece : {"Tray/Body/Plate", "TopBar/Body/Clock", "TopBar/Body/Pause"})
        interface.push_back(ScreenRect(Get<RectTransform>(piece)));
    // A find hangs under its spot: at the foot of the screen, or just over the tray, it would be cut, and it
    // shows over the spot instead. A pile of rewards rising in the corner of the clock would go under it.
    struct Case {
        const char* what;
        Vector2 viewport;
    };
    for (const auto& [what, viewport] :
         {Case{"find at the foot", {0.85f, 0.06f}}, Case{"find over the tray", {0.5f, 0.2f}},
          Case{"pile by the clock", {0.06f, 0.75f}}, Case{"pile by the pause button", {0.95f, 0.75f}}}) {
        const Ref<Camera> camera = Camera::Main();
        const bool find = std::string_view(what).starts_with("find");
        Transform& spot = Get<Transform>("Spot");
        spot.SetPosition(camera->ViewportToWorldPoint({viewport, camera->WorldToViewportPoint({}).z}));
        const Ref<Customer> customer = find ? nullptr : SeatAt(viewport);
        if (find) {
            Events().moleFound.Invoke(&spot);
        } else {
            Events().quickService.Invoke(customer);
            Events().quickAction.Invoke(customer);
            StepSeconds(0.2f);
            Events().quickAssign.Invoke(customer);
            Events().customerSwap.Invoke(customer);
        }
        // From when the last has grown to its size until the first fades.
        for (const float wait : {0.3f, 0.25f}) {
            StepSeconds(wait);
            const std::vector<Rect> boxes = RisenScores();
            ASSERT_EQ(boxes.size(), find ? 1u : 4u) << what;
            for (size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_GE(boxes[i].y, 0) << what << " " << i;
                EXPECT_LE(boxes[i].Max().y, screen.y) << what << " " << i;
                for (const Rect& piece : interface)
                    EXPECT_FALSE(boxes[i].Overlaps(piece)) << what << " " << i;
            }
            if (find)
                EXPECT_LT(std::abs(boxes[0].Center().x - WorldToScreenPoint(spot.Position(), camera).x), 2)
                    << what;
        }
        StepSeconds(2);
        if (customer) Destroy(customer->GetGameObject());
    }
}

TEST_F(EffectsTest, ATextThatIsFadingGivesUpItsPlaceToTheNextOne) {
    Open();
    const Ref<Customer> customer = SeatAt({0.3f, 0.45f});
    // Where a reward shows on its own.
    Events().quickAssign.Invoke(customer);
    StepSeconds(0.4f);
    const std::vector<Rect> alone = RisenScores();
    ASSERT_EQ(alone.size(), 1u);
    StepSeconds(1);
    ASSERT_TRUE(RisenScores().empty());

    // Another comes as the first has begun to fade: it shows where it would on its own, and the first
    // goes at once rather than fade over it.
    Events().quickService.Invoke(customer);
    StepSeconds(0.9f);
    Events().quickAssign.Invoke(customer);
    StepSeconds(0.15f);
    EXPECT_EQ(RisenScores().size(), 1u);
    StepSeconds(0.25f);
    const std::vector<Rect> boxes = RisenScores();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_LT(distance(boxes[0].Center(), alone[0].Center()), 2);
}

class DecayClockTest : public EffectsTest {
protected:
    /// An oven whose dish cooks for 1 s, is ready for 2 s and decays in 1 s more, with its clock.
    DecayClockTest() {
        Open(R"(
- LevelCustomerList:
- name: Oven
  template: Products/SelfCooker
  position: [6, 2]
  SelfCookingItemButton: { decays: true, selfCookingDuration: 1000, readyDuration: 2000, decayDuration: 1000, clockPoint: [0, 1] })");
        oven = &Get<SelfCookingItemButton>("Oven");
        oven->selfCookingStartTimeInLevel = LevelScheduler::levelTime();
        Events().selfCookingStarted.Invoke(oven);
    }

    static Ref<GameObject> Clock() { return FindObject("Oven_DecayCanvas/DecayClock"); }
    /// Clockwise, in turns from noon.
    static float Turned() {
        const float z = Clock()->GetTransform().Find("Hand")->LocalEulerAngles().z;
        return std::fmod(1 - z / 360, 1.f);
    }
    static std::string Face() { return Clock()->GetComponent<Image>()->sprite->Name(); }

    /// Steps on to that many level ms after the dish went in.
    void At(int ms) {
        StepUntil([&] { return LevelScheduler::levelTime() >= oven->selfCookingStartTimeInLevel + ms; });
    }

    Ref<SelfCookingItemButton> oven;
};

TEST_F(DecayClockTest, TheHandRunsThroughAThirdOfATurnForEachPhaseAndTheFaceIsGoldWhileTheDishIsReady) {
    for (const auto& [ms, turned, face] : {std::tuple{500, 1 / 6.f, "clockFace"},
                                           {2000, 1 / 2.f, "clockFaceReady"},
                                           {3500, 5 / 6.f, "clockFace"}}) {
        At(ms);
        StepSeconds(0);
        EXPECT_NEAR(Turned(), turned, 0.03f) << ms;
        EXPECT_EQ(Face(), face) << ms;
    }
    At(4000);
    StepSeconds(0.05f);
    EXPECT_GT(Clock()->GetTransform().LocalScale().x, 1) << "it pops before it goes";
    StepSeconds(0.7f);
    EXPECT_FALSE(FindObject("Oven_DecayCanvas"));
}

TEST_F(DecayClockTest, ADishTakenWhileReadyStopsTheHandBlinksTheFaceAndThenPopsAway) {
    At(1500);
    Events().selfCookingItemButtonPressed.Invoke(oven);
    const float stopped = Turned();
    std::set<std::string> faces;
    for (int i = 0; i < 18; ++i) {
        StepSeconds(0.05f);
        faces.insert(Face());
    }
    EXPECT_EQ(faces.size(), 2);
    EXPECT_FLOAT_EQ(Turned(), stopped);
    EXPECT_EQ(Clock()->GetTransform().LocalScale().x, 1) << "the blink lasts a second";
    StepSeconds(0.2f);
    EXPECT_GT(Clock()->GetTransform().LocalScale().x, 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(FindObject("Oven_DecayCanvas"));
}

}  // namespace

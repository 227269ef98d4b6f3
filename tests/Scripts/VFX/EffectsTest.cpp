#include <array>
#include <cmath>
#include <set>

#include "Engine/Interface/ScreenSpace.h"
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

TEST_F(EffectsTest, FloatingTextsOverAPassengerNearTheTopRiseApartAndBelowTheScoreBar) {
    Open();
    const Ref<Camera> camera = Camera::Main();
    const Ref<RectTransform> bar = FindObjectOfType<ScoreBar_UI>()->GetComponent<RectTransform>();
    const float barBottom = WorldToScreenPoint(bar->WorldCorners()[0], CameraOf(*bar)).y;
    const auto box = [&](const RectTransform& text) {
        const std::array<Vector3, 4> corners = text.WorldCorners();
        return Rect::FromCorners(WorldToScreenPoint(corners[0], camera),
                                 WorldToScreenPoint(corners[2], camera));
    };
    // Low on the screen there is room to stack; near the bar the two texts of a quick service go side by
    // side.
    for (const float height : {0.45f, 0.8f}) {
        const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
        const Vector3 anchor = customer->GetCharacter()->GetBalloonAnchorPosition();
        const Vector3 wanted =
            camera->ViewportToWorldPoint({0.3f, height, camera->WorldToViewportPoint(anchor).z});
        customer->GetTransform().SetPosition(customer->GetTransform().Position() + (wanted - anchor));
        Events().quickService.Invoke(customer);
        Events().quickAction.Invoke(customer);
        StepSeconds(1);  // risen, not yet gone
        std::vector<Rect> boxes;
        for (const Ref<TextWithScoreFeedbackUI>& text : FindObjectsOfType<TextWithScoreFeedbackUI>())
            boxes.push_back(box(*text->GetComponent<RectTransform>()));
        ASSERT_EQ(boxes.size(), 2u) << height;
        for (const Rect& placed : boxes) EXPECT_LE(placed.Max().y, barBottom) << height;
        EXPECT_FALSE(boxes[0].Overlaps(boxes[1])) << height;
        StepSeconds(1);
    }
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

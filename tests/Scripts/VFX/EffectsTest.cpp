#include "Engine/Interface/ScreenSpace.h"
#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/VFX/PooledEffects.h"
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

}  // namespace

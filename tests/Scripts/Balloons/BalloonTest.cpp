#include "Scripts/Balloons/ServiceBalloon.h"
#include "Scripts/Balloons/StationBalloon.h"
#include "Scripts/Characters/Customer/CustomerMoodUI.h"
#include "Scripts/Products/KitchenTest.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BalloonTest : public SmallFloorTest {
protected:
    static Ref<Balloon> BalloonOf(const Ref<Customer>& customer) {
        return customer->GetCharacter()->GetBalloon();
    }
};

TEST_F(BalloonTest, ABalloonAsksUntilItIsAnsweredAndClosesThroughItsAnimation) {
    Open();
    Record({"stationBalloonClicked"});
    const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
    const Ref<StationBalloon> asking = BalloonOf(customer).As<StationBalloon>();
    ASSERT_TRUE(asking);
    StepUntil([&] { return asking->HasBeenOpened(); });
    EXPECT_EQ(asking->stationImage->sprite, Get<Station>("Desk").GetBallonSprite());

    Tap(Camera::Main()->WorldToScreenPoint(asking->GetTransform().Position()));
    EXPECT_EQ(Heard("stationBalloonClicked"), 1);
    TapOn("Desk");
    EXPECT_TRUE(asking) << "it shrinks away first";
    const Ref<Canvas> canvas = asking->parentCanvas;
    Step(20);
    EXPECT_FALSE(asking);
    EXPECT_FALSE(canvas);

    StepUntil([&] { return customer->RequiresHero(); });
    const Ref<ServiceBalloon> serving = BalloonOf(customer).As<ServiceBalloon>();
    ASSERT_TRUE(serving);
    StepSeconds(2);
    EXPECT_NEAR(serving->quickServiceFiller->FillAmount(), 0.5f, 0.02f) << "of a quick time of 4 s";
}

TEST_F(BalloonTest, TheCurrentHeartEmptiesBeforeItsLastSecondsAndBlinksThrough) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 2, orders: [Desk]");
    const CustomerMoodUI& bar = *customer->moodUI;
    ASSERT_EQ(bar.Hearts().size(), 5u);
    const HeartUI& current = *bar.Hearts()[1];
    StepUntil([&] { return customer->mood->GetState() == CustomerMood::State::MoodDropping; });

    // A drain of 9 s, whose last 2.5 s blink.
    StepSeconds(3.25f);
    EXPECT_TRUE(current.IsSelected());
    EXPECT_NEAR(current.FillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(bar.Hearts()[0]->FillAmount(), 1);
    EXPECT_EQ(bar.Hearts()[2]->FillAmount(), 0);
    StepSeconds(4);
    EXPECT_TRUE(current.IsBlinking());

    StepUntilEvent("moodDecreased");
    Step(2);
    EXPECT_EQ(customer->mood->GetNumberOfFullHearts(), 0);
    EXPECT_TRUE(bar.Hearts()[0]->IsSelected());
    EXPECT_FALSE(current.IsSelected() || current.IsBlinking());
}

TEST_F(BalloonTest, AStandInPictureShowsOnlyForTheServicesNamed) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
    Tap(Camera::Main()->WorldToScreenPoint(BalloonOf(customer)->GetTransform().Position()));
    TapOn("Desk");
    StepUntil([&] { return customer->RequiresHero(); });
    ServiceBalloon& balloon = *BalloonOf(customer).As<ServiceBalloon>();
    const AssetPtr<Sprite> own = balloon.GetService()->GetBalloonSprite();
    const AssetPtr<Sprite> fake = Resources::Load<Sprite>("Balloons/Art/plus");
    ASSERT_NE(own, fake);

    const std::vector<AssetPtr<Service>> others = {Resources::Load<Service>("Print")};
    const std::vector<AssetPtr<Service>> copy = {CopyAsset(*balloon.GetService())};
    struct Case {
        AssetPtr<Sprite> sprite;
        const std::vector<AssetPtr<Service>>* services;
        AssetPtr<Sprite> shown;
    };
    for (const auto& [sprite, services, shown] : {Case{fake, &copy, fake}, Case{nullptr, nullptr, own},
                                                  Case{fake, nullptr, fake}, Case{nullptr, &others, fake}}) {
        balloon.ReplaceWithFakeService(sprite, services);
        EXPECT_EQ(balloon.serviceImage->sprite, shown);
    }
}

using RecipeBalloonTest = KitchenTest;

TEST_F(RecipeBalloonTest, ARecipeGoesOnUnseenOnceAWalkAwayHasClosedItsBalloon) {
    OpenKitchen({{"X", "Item", "IngredientButton: {}"},
                 {"Y", "Item", "IngredientButton: { " + Stock(5, 5) + " }"},
                 {"Z", "Item", "IngredientButton: {}"},
                 {"Crate", "Restock", "RestockButton: { restock: { itemButtons: [/Y] } }"}},
                "{ steps: [{ button: /X }, { button: /Y }, { button: /Z }], lootResult: soup }");
    Record({"allCompoundsCancelled", "compoundStep", "restock"});
    Fetch({"X", "Crate", "Y", "Z"});
    EXPECT_EQ(OnTray(), "soup");
    EXPECT_THAT(heard, ElementsAre("allCompoundsCancelled", "compoundStep"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("for last compound step")));
}

}  // namespace

/*
 * Seats customers on a small floor and watches the balloons, hearts and face that show what they
 * want and how they feel. A customer first asks for a station, then for service, and has a
 * different balloon for each, so tests fetch the balloon again after the change. The mood holds
 * the true count of hearts, while the bar shows it with a delay, because a heart that is won flies
 * in first; the waits between steps stand for that flight. The last test uses a kitchen instead
 * and follows a recipe through its events.
 */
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
    // The balloon belongs to the customer's character and is replaced as the visit goes on, so a
    // reference kept from an earlier stage goes dead.
    static Ref<Balloon> BalloonOf(const Ref<Customer>& customer) {
        return customer->GetCharacter()->GetBalloon();
    }
};

TEST_F(BalloonTest, ABalloonAsksUntilItIsAnsweredAndClosesThroughItsAnimation) {
    Open();
    Record({"stationBalloonClicked"});
    const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
    // The cast gives null for another kind of balloon, which the assertion below turns into a
    // clear failure.
    const Ref<StationBalloon> asking = BalloonOf(customer).As<StationBalloon>();
    ASSERT_TRUE(asking);
    StepUntil([&] { return asking->HasBeenOpened(); });
    EXPECT_EQ(asking->stationImage->sprite, Get<Station>("Desk").GetBallonSprite());

    Tap(Camera::Main()->WorldToScreenPoint(asking->GetTransform().Position()));
    EXPECT_EQ(Heard("stationBalloonClicked"), 1);
    // Tapping the balloon merely reports a click; it is the tap on the station that answers the
    // request.
    TapOn("Desk");
    EXPECT_TRUE(asking) << "it shrinks away first";
    // Taken while the balloon still exists, since it cannot be asked for its canvas once it is
    // gone. The canvas has to go with it.
    const Ref<Canvas> canvas = asking->parentCanvas;
    Step(20);
    EXPECT_FALSE(asking);
    EXPECT_FALSE(canvas);

    StepUntil([&] { return customer->RequiresHero(); });
    const Ref<ServiceBalloon> serving = BalloonOf(customer).As<ServiceBalloon>();
    ASSERT_TRUE(serving);
    StepSeconds(2);
    // Two of the four quick seconds have passed, so the filler stands at a half.
    EXPECT_NEAR(serving->quickServiceFiller->FillAmount(), 0.5f, 0.02f) << "of a quick time of 4 s";
}

TEST_F(BalloonTest, TheCurrentHeartEmptiesBeforeItsLastSecondsAndBlinksThrough) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 2, orders: [Desk]");
    const CustomerMoodUI& bar = *customer->moodUI;
    ASSERT_EQ(bar.Hearts().size(), 5u);
    // With two hearts the second one, at index 1, is draining, and the first is still full.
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
    // The heart at index 0 is now the one draining, so it no longer counts as full although it is
    // still there.
    EXPECT_EQ(customer->mood->GetNumberOfFullHearts(), 0);
    EXPECT_TRUE(bar.Hearts()[0]->IsSelected());
    EXPECT_FALSE(current.IsSelected() || current.IsBlinking());
}

TEST_F(BalloonTest, AHeartThatWasDrainingShowsFullOnceAHeartWonHasFlownIn) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 2, orders: [Desk]");
    const std::vector<Ref<HeartUI>>& hearts = customer->moodUI->Hearts();
    StepUntil([&] { return customer->mood->GetState() == CustomerMood::State::MoodDropping; });
    StepSeconds(1);
    // Makes sure the second heart really is draining, or the check after the gain would prove
    // nothing.
    ASSERT_TRUE(hearts[1]->IsSelected());
    customer->mood->IncreaseMood(CustomerMood::MoodSource::Hero, 1);
    StepSeconds(1);
    ASSERT_FALSE(hearts[1]->IsSelected());
    // The selection has moved on, and both hearts must be back to the regular picture, with no
    // trace of the drain on the second.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(hearts[i]->baseHeart->sprite, hearts[i]->regularHeart) << i;
}

TEST_F(BalloonTest, AFullBarTurnsGoldenWhenTheHeartThatFillsItHasFlownIn) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 5, orders: [Desk]");
    const std::vector<Ref<HeartUI>>& hearts = customer->moodUI->Hearts();
    ASSERT_EQ(hearts.size(), 5u);
    customer->mood->IncreaseMood(CustomerMood::MoodSource::Hero, 1);
    // The mood turns golden at once. The bar must still hold the old picture a step later, as the
    // heart is on its way.
    ASSERT_TRUE(customer->mood->IsGolden());
    Step();
    EXPECT_NE(hearts[0]->baseHeart->sprite, hearts[0]->goldHeart) << "not before the heart lands";

    StepSeconds(1);
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        const HeartUI& heart = *hearts[i];
        EXPECT_EQ(heart.baseHeart->sprite, heart.goldHeart) << i;
        // The golden picture is drawn by the base image alone, so the filling over it has to be
        // off. The last heart, at index 4, keeps its larger selected scale.
        EXPECT_FALSE(heart.filledHeart->IsEnabled()) << i;
        EXPECT_EQ(heart.baseHeart->GetTransform().LocalScale().x, i == 4 ? heart.selectedHeartScale : 1) << i;
    }
}

TEST_F(BalloonTest, AHeartsImagesFollowItOnTheBarsCanvasWhereverItIsPlaced) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
    HeartUI& heart = *customer->moodUI->Hearts()[2];
    Transform& place = heart.GetTransform();
    // Measures the images from the heart's own local position, so the offsets stay the same if
    // they move along with it.
    const auto offsets = [&] {
        std::vector<Vector3> found;
        for (const Ref<Image>& image : heart.Images())
            found.push_back(image->GetTransform().LocalPosition() - place.LocalPosition());
        return found;
    };
    Step();
    const std::vector<Vector3> kept = offsets();
    // The furthest that one of the images has strayed from its first offset.
    const auto drift = [&] {
        float most = 0;
        for (std::size_t i = 0; i < kept.size(); ++i)
            most = std::max(most, glm::distance(offsets()[i], kept[i]));
        return most;
    };
    // Moves the heart sideways, leaves it alone, then moves it down. The check after one step
    // finds images that lag behind, and the one three steps later finds a shift that goes on being
    // added.
    for (const Vector3& shift : {Vector3(30, 0, 0), Vector3(), Vector3(0, -12, 0)}) {
        place.SetLocalPosition(place.LocalPosition() + shift);
        Step();
        EXPECT_LT(drift(), 1e-3f) << shift.x << " " << shift.y;
        Step(3);
        EXPECT_LT(drift(), 1e-3f) << "a few frames later";
    }
}

TEST_F(BalloonTest, TheFaceFollowsTheShareOfFilledHeartsAndAGainIsJudgedBeforeIt) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
    Character& face = *customer->GetCharacter();
    // An empty name stands for no expression, which compares equal to a face whose expression has
    // been dropped.
    const auto expression = [](std::string_view name) -> std::optional<FacialExpression::Settings> {
        if (name.empty()) return std::nullopt;
        return Resources::Load<FacialExpression>(fmt::format("People/Faces/{}", name))->settings;
    };
    struct Case {
        int filled;  // of 5
        std::string_view event;
        std::string_view shown;  // none: dropped
        int angriness;
    };
    // Each row follows the one before: 2 of 5 is not above the angry share, and 3 of 5 is the happy one.
    for (const auto& [filled, event, shown, angriness] : {
             Case{2, "moodDecreased", "Angry", 1},
             Case{2, "moodIncreased", "Angry", 1},
             Case{3, "moodIncreased", "Happy", 0},
             Case{2, "moodDecreased", "Angry", 1},
             Case{3, "moodDecreased", "Happy", 0},
             Case{5, "moodIncreased", "VeryHappy", 0},
             Case{1, "moodDecreased", "", 2},
             Case{1, "customerSelected", "Angry", 1},
         }) {
        // Sets the hearts directly, without waiting for them to drain, and then raises the event
        // by hand, since that is what makes the face look at the count.
        customer->mood->InitWithHeartsAndCustomer(filled, 5, customer);
        const std::string row = fmt::format("{} of 5, {}", filled, event);
        // Selecting is done by a real tap on the balloon, because the raised hand is what softens
        // the face: at 1 of 5 the angriness drops from 2 to 1.
        if (event == "customerSelected") {
            Tap(Camera::Main()->WorldToScreenPoint(BalloonOf(customer)->GetTransform().Position()));
            ASSERT_TRUE(customer->handUp) << row;
        } else {
            (event == "moodDecreased" ? Events().moodDecreased : Events().moodIncreased).Invoke(customer);
        }
        StepSeconds(1);
        EXPECT_EQ(face.GetCurrentFacialExpressionSettings(), expression(shown)) << row;
        EXPECT_EQ(face.GetAnimator()->GetInteger("angriness"), angriness) << row;
    }
    TapOn("Kiosk");
    ASSERT_FALSE(customer->handUp);
    EXPECT_EQ(face.GetAnimator()->GetInteger("angriness"), 2) << "put down, it is furious again";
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
    // A copy of the balloon's service is a different object, yet it must count as the service
    // named.
    const std::vector<AssetPtr<Service>> copy = {CopyAsset(*balloon.GetService())};
    struct Case {
        AssetPtr<Sprite> sprite;
        const std::vector<AssetPtr<Service>>* services;
        AssetPtr<Sprite> shown;
    };
    // The order matters, as the balloon keeps its picture between rows. No list means that every
    // service is meant, and no sprite brings back the balloon's own. The last row names another
    // service, so the call is passed over and the fake from the row before stays.
    for (const auto& [sprite, services, shown] : {Case{fake, &copy, fake}, Case{nullptr, nullptr, own},
                                                  Case{fake, nullptr, fake}, Case{nullptr, &others, fake}}) {
        balloon.ReplaceWithFakeService(sprite, services);
        EXPECT_EQ(balloon.serviceImage->sprite, shown);
    }
}

using RecipeBalloonTest = KitchenTest;

TEST_F(RecipeBalloonTest, ARecipeGoesOnUnseenOnceAWalkAwayHasClosedItsBalloon) {
    // X, Y and Z are the steps of a soup, and the crate restocks Y. Going to the crate after X is
    // the walk away that interrupts the recipe.
    OpenKitchen({{"X", "Item", "IngredientButton: {}"},
                 {"Y", "Item", "IngredientButton: { " + Stock(5, 5) + " }"},
                 {"Z", "Item", "IngredientButton: {}"},
                 {"Crate", "Restock", "RestockButton: { restock: { itemButtons: [/Y] } }"}},
                "{ steps: [{ button: /X }, { button: /Y }, { button: /Z }], lootResult: soup }");
    Record({"allCompoundsCancelled", "compoundStep", "restock"});
    Fetch({"X", "Crate", "Y", "Z"});
    EXPECT_EQ(OnTray(), "soup");
    // The cancellation comes first and a single step is reported after it. A restock is listened
    // for as well, and its absence is part of the check.
    EXPECT_THAT(heard, ElementsAre("allCompoundsCancelled", "compoundStep"));
    // The last step logs an error, as its balloon is closed by then, but the soup still reaches
    // the tray.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("for last compound step")));
}

}  // namespace

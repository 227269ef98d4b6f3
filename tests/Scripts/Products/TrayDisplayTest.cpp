/*
 * Checks how the tray on the game bar shows its products: pale on the way, in full colour once
 * landed, and back on their dishes after something has left. The helpers go from a slot index
 * through the tray's slot to its view, so they find whichever view serves that slot now. Each test
 * opens a kitchen before using them, as the lookups need a living TrayUI.
 */
#include "KitchenTest.h"
#include "Scripts/GameBar/TrayItemUI.h"
#include "Scripts/GameBar/TrayUI.h"

using testing::ElementsAre;

namespace {

class TrayDisplayTest : public KitchenTest {
protected:
    static TrayItemUI& View(int slot) {
        return *TrayUI::Instance()->GetTrayItemUIFromSlot(Tray().GetSlotAt(slot));
    }
    static Image& Picture(int slot) {
        return *View(slot).GetTransform().Find("Product")->GetComponent<Image>();
    }
    static Vector2 PlaceOf(int slot) { return ScreenCenter(*View(slot).GetComponent<RectTransform>()); }

    static void ExpectViewsOnTheirDishes() {
        for (int i = 0; i < Tray().GetSize(); ++i) {
            const Vector2 dish =
                ScreenCenter(*Get<Transform>("Dishes").GetChild(i).GetComponent<RectTransform>());
            EXPECT_LT(distance(PlaceOf(i), dish), 0.1f) << "slot " << i;
            EXPECT_TRUE(Picture(i).IsEnabled());
        }
        // The slot just past the tray's size must exist too, with its view switched off: for a
        // tray of one, that is index 1.
        EXPECT_FALSE(Picture(Tray().GetSize()).IsEnabled());
    }

    const Item tea{"Tea", "Item", "ProductButton: { loot: tea }"};
};

TEST_F(TrayDisplayTest, AProductIsPaleUntilItHasLandedAndOnlyAFullSlotAnswersATap) {
    OpenKitchen({tea});
    ExpectViewsOnTheirDishes();
    TapOn({"Tea"});
    // Tapped while the tea is still on its way. The parentheses mark a slot that is only reserved,
    // and the tap must leave it reserved.
    Tap(PlaceOf(0));
    EXPECT_EQ(OnTray(), "(tea)");

    StepUntilEvent("lootToInventory");
    EXPECT_LT(Picture(0).color.a, 1);
    StepUntilEvent("productArrivedInInventory");
    EXPECT_EQ(Picture(0).color, Color::white);
    EXPECT_EQ(Picture(0).sprite->Name(), "passport");
}

TEST_F(TrayDisplayTest, ATapThrowsAProductAwayAndTheRestFollowAfterAPause) {
    OpenKitchen({tea, water});
    Fetch({"Tea", "Water", "Water"});
    Record({"productDestroyedInInventory", "productRemovedFromInventoryWithAnimation"});
    const Vector2 first = PlaceOf(0);
    Tap(first);
    EXPECT_EQ(OnTray(), "water water");
    EXPECT_THAT(heard,
                ElementsAre("productDestroyedInInventory", "productRemovedFromInventoryWithAnimation"));

    StepSeconds(1.1f);
    // After 1.1 s the water now in slot 0 still stands one slot distance, 70, to the right; by 1.7
    // s it has slid onto its dish.
    EXPECT_NEAR(PlaceOf(0).x, first.x + 70, 0.1f);
    StepSeconds(0.6f);
    ExpectViewsOnTheirDishes();
}

TEST_F(TrayDisplayTest, ViewsThatLeaveInMidSlideComeBackInTheirPlaces) {
    OpenKitchen({tea});
    const AssetPtr<Product> product = Resources::Load<Product>("tea");
    // Nothing is reset between rounds, so a view left out of place by one round fails a later one.
    for (int round = 0; round < Tray().GetCapacity(); ++round) {
        for (int i = 0; i < 2; ++i) Tray().ReserveSlot(std::make_shared<ProductReservation>(product));
        Tray().ClearNextReservationsOfProduct(product);
        StepSeconds(0.5f);
        ExpectViewsOnTheirDishes();
    }
}

TEST_F(TrayDisplayTest, ATrayOfOneKeepsTheSlotDistance) {
    OpenKitchen({tea}, "", "traySize: 1");
    EXPECT_EQ(TrayUI::trayItemUIactualHeight(), 138);
    Fetch({"Tea"});
    Serve("tea");
    StepSeconds(0.5f);
    ExpectViewsOnTheirDishes();
}

TEST_F(TrayDisplayTest, ALevelCanHideIt) {
    OpenKitchen({tea}, "", "hideTray: true");
    Fetch({"Tea"});
    EXPECT_EQ(OnTray(), "tea");
    EXPECT_FALSE(FindObject("Dishes"));
}

}  // namespace

/*
 * Trackers that watch the tray and the stock of the buttons that fill it. Each one registers its
 * listeners in InitInternal and calls End(false) as soon as its rule is broken. KeepStockedTracker
 * is the one that also calls End(true), when the level finishes. It finds a button's product
 * through the helpers at the top, which sort the buttons by kind.
 */
#include "Scripts/Objectives/TrayTrackers.h"

#include <optional>

#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/GameBar/TrayItemUI.h"
#include "Scripts/Products/CompoundAssembler.h"
#include "Scripts/Products/CookerButton.h"
#include "Scripts/Products/IngredientButton.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Products/ProductButton.h"

ENGINE_REGISTER(DestroyItemTracker);
ENGINE_REGISTER(DontTakeTheSameItemTracker);
ENGINE_REGISTER(ItemsLimitTracker);
ENGINE_REGISTER(KeepStockedTracker);

namespace {

/// The product of the first recipe that takes a step on the button; none if no recipe does.
AssetPtr<Product> ProductOfIngredient(const IngredientButton& button) {
    // CompoundAssembler::Awake sets the parent for the buttons in its recipes; a button without
    // one has no recipes to search.
    if (!button.parentAssembler) return nullptr;
    // An ingredient shared by several recipes stands for the first one's product, in the order of
    // the list.
    for (const CompoundRecipe& recipe : button.parentAssembler->recipes) {
        if (std::ranges::any_of(
                recipe.steps, [&](const CompoundRecipe::Step& step) { return step.button.Get() == &button; }))
            return recipe.lootResult.product;
    }
    return nullptr;
}

/// What the button yields; nothing for a button that is none of these kinds.
std::optional<AssetPtr<Product>> ProductOf(const ItemButton& button) {
    if (const auto* product = dynamic_cast<const ProductButton*>(&button)) return product->loot.product;
    if (const auto* ingredient = dynamic_cast<const IngredientButton*>(&button))
        return ProductOfIngredient(*ingredient);
    if (const auto* cooker = dynamic_cast<const CookerButton*>(&button)) return cooker->cookingItem.product;
    return std::nullopt;
}

}  // namespace

void DestroyItemTracker::Describe(Schema<DestroyItemTracker>& schema) {
    schema.Inherit<DataObjectiveTracker>().Field("dontDestroyMoreThan",
                                                 &DestroyItemTracker::dontDestroyMoreThan);
}

void DestroyItemTracker::InitInternal() {
    {
        auto events = Listen();
        events->productDestroyedInInventory.AddListener([this] {
            // The count goes up before the comparison, so a limit of 2 allows two products and
            // fails on the third, and the default of 0 fails on the first.
            if (++destroyCount > dontDestroyMoreThan) End(false);
        });
    }
    destroyCount = 0;
}

void DontTakeTheSameItemTracker::Describe(Schema<DontTakeTheSameItemTracker>& schema) {
    schema.Inherit<DataObjectiveTracker>().Field("itemList", &DontTakeTheSameItemTracker::itemList);
}

void DontTakeTheSameItemTracker::InitInternal() {
    // With no product remembered, the first arrival has nothing to repeat and cannot fail.
    lastItemTaken = nullptr;
    auto events = Listen();
    events->productArrivedInInventory.AddListener([this](Ref<TrayItemUI> item) {
        if (!item || !item->GetSlot()) return;
        const AssetPtr<Product> product = item->GetSlot()->product();
        // Remembered before the list is checked, so that an unlisted product also breaks a pair:
        // with only A listed, the order A, B, A passes and A, A fails.
        const AssetPtr<Product> last = std::exchange(lastItemTaken, product);
        if (!ListedOrAny(itemList, product)) return;
        if (last && last == product) End(false);
    });
}

void ItemsLimitTracker::Describe(Schema<ItemsLimitTracker>& schema) {
    schema.Inherit<DataObjectiveTracker>().Field("max", &ItemsLimitTracker::max);
}

void ItemsLimitTracker::InitInternal() {
    auto events = Listen();
    events->productArrivedInInventory.AddListener([this] {
        const Ref<Hero> hero = Hero::Instance();
        if (!hero || !hero->GetInventory()) return;
        // The full slots are counted anew at each arrival, so products that have left the tray no
        // longer weigh. With a max of 1, the arrival that makes a second slot full ends the
        // objective.
        const auto& slots = hero->GetInventory()->GetAllSlots();
        const auto full =
            std::ranges::count_if(slots, [](const auto& slot) { return slot && slot->IsFull(); });
        if (full > max) End(false);
    });
}

void KeepStockedTracker::Describe(Schema<KeepStockedTracker>& schema) {
    schema.Inherit<DataObjectiveTracker>().Field("sources", &KeepStockedTracker::sources);
}

void KeepStockedTracker::InitInternal() {
    auto events = Listen();
    events->consumeItem.AddListener([this](Ref<ItemButton> button) { OnConsumeItem(button); });
    // Reaching the end of the level without having run out is the success.
    events->levelFinished.AddListener([this] { End(true); });
}

void KeepStockedTracker::OnConsumeItem(Ref<ItemButton> button) {
    if (!button) return;
    const std::optional<AssetPtr<Product>> product = ProductOf(*button);
    if (!product) return;
    // The quantity is read as it stands when the event is heard, and 0 or less means the button
    // has run out. Buttons without hasStock are passed over, whatever their quantity.
    if (button->hasStock && button->CurrentQuantity() <= 0 && ListedOrAny(sources, *product)) End(false);
}

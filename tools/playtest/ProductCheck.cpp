/*
 * Compares what a level's customers order with what can be made in the loaded scene. The products
 * on offer are worked out first, from the buttons, recipes and machines found there. The timetable
 * is then walked once, and each ordered product outside that set is logged.
 */
#include "ProductCheck.h"

#include <set>

#include "Engine/Scene/Search.h"
#include "Scripts/Characters/Customer/CustomerParameters.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Products/CompoundAssembler.h"
#include "Scripts/Products/CookerButton.h"
#include "Scripts/Products/IngredientButton.h"
#include "Scripts/Products/ProductButton.h"
#include "Scripts/Products/SelfCookingItemButton.h"
#include "Scripts/Stations/Service.h"

namespace Playtest {
namespace {

using Products = std::set<AssetPtr<Product>>;

bool IsInPlay(Ref<GameButton> button) {
    return button && button->IsInPlay();
}

Products ProductsOnOffer() {
    Products finished;
    Products raw;
    for (const auto& button : FindObjectsOfType<ProductButton>()) {
        if (IsInPlay(button)) finished.insert(button->loot.product);
    }
    for (const auto& cooker : FindObjectsOfType<CookerButton>()) {
        if (IsInPlay(cooker)) raw.insert(cooker->cookingItem.product);
    }
    for (const auto& assembler : FindObjectsOfType<CompoundAssembler>()) {
        for (const CompoundRecipe& recipe : assembler->recipes) {
            // A recipe counts only if the buttons of all its steps are in play, so one without
            // steps counts too. A result that still needs cooking goes to raw, which by itself
            // satisfies no order.
            if (std::ranges::all_of(recipe.steps, IsInPlay, &CompoundRecipeStep::button))
                (recipe.Cooks() ? raw : finished).insert(recipe.GetResult().product);
        }
    }
    for (const auto& machine : FindObjectsOfType<SelfCookingItemButton>()) {
        if (!IsInPlay(machine) || !machine->ResultIsLoot()) continue;
        // Machines come last because raw must be complete by now: a process counts only if its
        // input was found above.
        for (const CookingToLoot& process : machine->cookingToLootItems) {
            if (raw.contains(process.cookingItem.product)) finished.insert(process.loot.product);
        }
    }
    return finished;
}

}  // namespace

void CheckRequestedProducts(const LevelBalancing& level) {
    const auto* timetable = level.customerOrderList();
    if (!timetable) return;
    Products known = ProductsOnOffer();
    for (const CustomerParameters& customer : *timetable) {
        for (const CustomerParameters::Order& order : customer.orderList) {
            const AssetPtr<Product> product = ProductRequest::ProductOf(order.service);
            // The insertion both tests and remembers, so a missing product that is ordered five
            // times is logged once.
            if (product && known.insert(product).second)
                Log::Error("{}: {} is asked for, but can't be made there", level.Name(), product->Name());
        }
    }
}

}  // namespace Playtest

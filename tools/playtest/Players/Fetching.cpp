#include "Fetching.h"

#include <algorithm>

#include "Engine/Scene/Search.h"
#include "Scripts/Products/CompoundAssembler.h"
#include "Scripts/Products/CookerButton.h"
#include "Scripts/Products/IngredientButton.h"
#include "Scripts/Products/ProductButton.h"
#include "Scripts/Products/ProductSources.h"
#include "Scripts/Products/RestockButton.h"
#include "Scripts/Products/SelfCookingItemButton.h"

namespace Playtest {
namespace {

constexpr float restocking = 50;  // below any passenger's chore

bool Refills(const SelfCookingItemButton& machine, const Ref<ItemButton>& button) {
    return machine.ResultIsRestock() &&
           std::ranges::any_of(machine.cookingToRestockItems, [&](const CookingToRestock& process) {
               return process.restock.ContainsItem(button);
           });
}

/// A batch for a machine that cooks a restock: picked up once it is ready, left alone while it cooks, and
/// else its raw item fetched from the cooker.
std::vector<Target> BatchFor(const Ref<SelfCookingItemButton>& machine) {
    if (WillWorkOn(*machine)) return {};
    if (machine->IsReady()) return {Tapping(machine)};
    if (!machine->CanCook()) return {};
    const ProductSources sources = ProductSources::OnTheFloor();
    for (const CookingToRestock& process : machine->cookingToRestockItems) {
        if (const Ref<CookerButton> cooker = sources.FreeCookerFor(process.cookingItem.product))
            return {Tapping(cooker)};
    }
    return {};
}

std::vector<Target> WithStock(const Ref<ItemButton>& button, bool& ready) {
    // The stock that is on its way counts for the heroine, but an ingredient's tap is heard only once it
    // has landed.
    if (button->WillBeAvailable()) {
        if (IsA<IngredientButton>(*button) && !button->IsAvailable()) {
            ready = false;
            return {};
        }
        return {Tapping(button)};
    }
    ready = false;
    for (const Ref<RestockButton>& crate : FindObjectsOfType<RestockButton>()) {
        if (IsInPlay(crate) && crate->restock.ContainsItem(button) && !WillWorkOn(*crate))
            return {Tapping(crate)};
    }
    for (const Ref<SelfCookingItemButton>& machine : FindObjectsOfType<SelfCookingItemButton>()) {
        if (IsInPlay(machine) && Refills(*machine, button)) return BatchFor(machine);
    }
    return {};
}

/// The ingredients of a recipe in their order, if all are in play.
std::vector<Target> Ingredients(const CompoundRecipe& recipe, bool& ready) {
    std::vector<Target> taps;
    for (const CompoundRecipeStep& step : recipe.steps) {
        if (!IsInPlay(step.button)) return {};
        std::vector<Target> more = WithStock(step.button, ready);
        if (more.empty() || !ready) return more;
        taps.insert(taps.end(), more.begin(), more.end());
    }
    return taps;
}

/// A raw item into a machine that cooks it into the product, by its cooker or its recipe.
std::vector<Target> ToCook(const ProductSources& sources, const SelfCookingItemButton& machine,
                           const AssetPtr<Product>& product) {
    if (!machine.ResultIsLoot() || !machine.CanCook()) return {};
    const AssetPtr<Product> raw = machine.GetCookingToLoot(product)->cookingItem.product;
    if (const Ref<CookerButton> cooker = sources.FreeCookerFor(raw)) return {Tapping(cooker)};
    // A machine takes one dish at a time: while she is yet to finish one for it, another would be her
    // mistake.
    const CompoundRecipe* recipe = sources.RecipeToCook(raw);
    if (!recipe || WillWorkOn(*recipe->GetLastStep().button)) return {};
    bool ignored = true;
    return Ingredients(*recipe, ignored);
}

}  // namespace

void AddRestocks(std::vector<Chore>& chores) {
    for (const Ref<RestockButton>& crate : FindObjectsOfType<RestockButton>()) {
        if (!IsInPlay(crate) || WillWorkOn(*crate)) continue;
        const bool soldOut = std::ranges::any_of(crate->restock.itemButtons, [](const Ref<ItemButton>& item) {
            return IsInPlay(item) && item->hasStock && item->PredictedQuantity() <= 0;
        });
        if (soldOut) chores.push_back({.taps = {Tapping(crate)}, .urgency = restocking});
    }
    for (const Ref<SelfCookingItemButton>& machine : FindObjectsOfType<SelfCookingItemButton>()) {
        if (!IsInPlay(machine) || !machine->ResultIsRestock()) continue;
        const bool soldOut =
            std::ranges::any_of(FindObjectsOfType<ItemButton>(), [&](const Ref<ItemButton>& item) {
                return IsInPlay(item) && item->hasStock && item->PredictedQuantity() <= 0 &&
                       Refills(*machine, item);
            });
        if (std::vector<Target> taps = soldOut ? BatchFor(machine) : std::vector<Target>{}; !taps.empty())
            chores.push_back({.taps = std::move(taps), .urgency = restocking});
    }
}

std::vector<Target> TapsToGet(const AssetPtr<Product>& product, bool& ready) {
    ready = true;
    const ProductSources sources = ProductSources::OnTheFloor();
    if (const Ref<ProductButton> button = sources.ButtonFor(product)) return WithStock(button, ready);
    if (const CompoundRecipe* recipe = sources.RecipeFor(product)) return Ingredients(*recipe, ready);
    // What cooks by itself is collected once it is ready, and left alone while it cooks.
    const Ref<SelfCookingItemButton> machine = sources.MachineFor(product);
    if (!machine || WillWorkOn(*machine)) return {};
    if (machine->IsReady()) return {Tapping(machine)};
    ready = false;
    return ToCook(sources, *machine, product);
}

}  // namespace Playtest

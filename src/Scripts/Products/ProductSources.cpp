/*
 * Takes a snapshot of the buttons, assemblers and machines in the scene and searches it for ways
 * to a product. The lists are not refreshed, so each search skips references that have since
 * become empty. Every search returns null when nothing fits.
 */
#include "Scripts/Products/ProductSources.h"

#include <ranges>

#include "Engine/Scene/Search.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Products/CompoundAssembler.h"
#include "Scripts/Products/CookerButton.h"
#include "Scripts/Products/ProductButton.h"
#include "Scripts/Products/SelfCookingItemButton.h"

namespace {

template <class T>
std::vector<Ref<T>> InPlay() {
    std::vector<Ref<T>> found = FindObjectsOfType<T>();
    std::erase_if(found, [](const Ref<T>& button) { return !button->IsInPlay(); });
    return found;
}

}  // namespace

ProductSources ProductSources::OnTheFloor() {
    ProductSources sources;
    sources.buttons = InPlay<ProductButton>();
    // Assemblers are taken whether or not they are in play, unlike the other three.
    sources.assemblers = FindObjectsOfType<CompoundAssembler>();
    sources.machines = InPlay<SelfCookingItemButton>();
    sources.cookers = InPlay<CookerButton>();
    return sources;
}

// Searches from the back, so of several buttons with the same product the last one found wins;
// RecipeFor treats its assemblers alike.
Ref<ProductButton> ProductSources::ButtonFor(const AssetPtr<Product>& product) const {
    for (const Ref<ProductButton>& button : std::views::reverse(buttons)) {
        if (button && button->loot.product == product) return button;
    }
    return nullptr;
}

const CompoundRecipe* ProductSources::RecipeFor(const AssetPtr<Product>& product) const {
    for (const Ref<CompoundAssembler>& assembler : std::views::reverse(assemblers)) {
        if (const CompoundRecipe* recipe = assembler ? assembler->GetRecipeThatLoots(product) : nullptr)
            return recipe;
    }
    return nullptr;
}

// Matches the raw result of a cooking recipe, and here the first match wins.
const CompoundRecipe* ProductSources::RecipeToCook(const AssetPtr<Product>& raw) const {
    for (const Ref<CompoundAssembler>& assembler : assemblers) {
        if (!assembler) continue;
        for (const CompoundRecipe& recipe : assembler->recipes) {
            if (recipe.Cooks() && recipe.GetResult().product == raw) return &recipe;
        }
    }
    return nullptr;
}

Ref<SelfCookingItemButton> ProductSources::MachineFor(const AssetPtr<Product>& product) const {
    for (const Ref<SelfCookingItemButton>& machine : machines) {
        if (machine && machine->CanLoot(product)) return machine;
    }
    return nullptr;
}

// Availability alone is not enough: a cooker that she is already going to would be empty by the
// time of another visit. Without a heroine in the scene, only the item and its availability count.
Ref<CookerButton> ProductSources::FreeCookerFor(const AssetPtr<Product>& raw) const {
    const Ref<Hero> hero = Hero::Instance();
    for (const Ref<CookerButton>& cooker : cookers) {
        if (cooker && cooker->cookingItem.product == raw && cooker->IsAvailable() &&
            !(hero && hero->WillWorkOn(*cooker)))
            return cooker;
    }
    return nullptr;
}

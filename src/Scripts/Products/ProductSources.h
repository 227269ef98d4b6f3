#pragma once

#include <vector>

#include "Framework/Prelude.h"
#include "Scripts/Products/Product.h"

class CompoundAssembler;
class CookerButton;
class ProductButton;
class SelfCookingItemButton;
struct CompoundRecipe;

/// What on the floor gives a product: the button that puts it on the tray, the recipe whose ingredients make
/// it, or the machine that cooks it from a raw item. Whoever leads the player to a product asks it the way.
class ProductSources {
public:
    /// Those of the floor that are in play now.
    static ProductSources OnTheFloor();

    Ref<ProductButton> ButtonFor(const AssetPtr<Product>& product) const;
    /// A recipe that puts it on the tray.
    const CompoundRecipe* RecipeFor(const AssetPtr<Product>& product) const;
    /// A recipe that hands it, raw, to a machine.
    const CompoundRecipe* RecipeToCook(const AssetPtr<Product>& raw) const;
    Ref<SelfCookingItemButton> MachineFor(const AssetPtr<Product>& product) const;
    /// A cooker that has the raw item now, and that the heroine has not been sent to already.
    Ref<CookerButton> FreeCookerFor(const AssetPtr<Product>& raw) const;

private:
    std::vector<Ref<ProductButton>> buttons;
    std::vector<Ref<CompoundAssembler>> assemblers;
    std::vector<Ref<SelfCookingItemButton>> machines;
    std::vector<Ref<CookerButton>> cookers;
};

#pragma once

#include "Scripts/Products/ItemButton.h"

class CompoundAssembler;

/// A step of recipes. What a tap or the work on it leads to is up to its assembler.
class IngredientButton : public ItemButton {
public:
    static void Describe(Schema<IngredientButton>& schema);

    void OnClicked() override;
    bool CanHeroWorkOnButton(Hero& hero) override;

    Ref<CompoundAssembler> parentAssembler;  // unless given, the one whose recipes name this button
};

#pragma once

#include <vector>

#include "Scripts/Stations/ServiceResult.h"

class SelfCookingItemButton;

/// A raw product, which goes to the self-cookers rather than onto the tray.
struct CookingItem : LootObject {
    /// Whether some self-cooker is free and knows how to cook it.
    bool CanExecute() const override;
    void Execute() const override;

private:
    mutable std::vector<Ref<SelfCookingItemButton>> cookers;  // found on first use
};

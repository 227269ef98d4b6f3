/*
 * Checks the scene's self-cookers for one that can take the product, and announces the item as
 * ready to cook.
 */
#include "Scripts/Products/CookingItem.h"

#include "Engine/Scene/Search.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Products/SelfCookingItemButton.h"

bool CookingItem::CanExecute() const {
    // A search that finds none leaves the list empty, so the next call searches again.
    if (cookers.empty()) cookers = FindObjectsOfType<SelfCookingItemButton>();
    return std::ranges::any_of(cookers, [&](Ref<SelfCookingItemButton> cooker) {
        return cooker && cooker->CanCook() && cooker->HasProcessFor(product);
    });
}

void CookingItem::Execute() const {
    Kvo::GameEventSystem::Events().cookingItemReady.Invoke(*this);
}

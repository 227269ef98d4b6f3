#pragma once

#include "Engine/Interface/ScreenSpace.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Products/ItemButton.h"
#include "Support/GameTest.h"

/// The real level scene and heroine, on a bare floor with a row of item buttons. Products are the assets
/// "tea", "soup", "dough", "bun" and "water".
class KitchenTest : public GameTest {
protected:
    struct Item {
        std::string name;
        std::string kind;  // a template in Products/
        std::string component;
    };

    /// Returns once the shift has begun.
    void OpenKitchen(const std::vector<Item>& items, std::string_view recipes = "",
                     std::string_view tuning = "");

    /// Taps each of the buttons, faster than the heroine can follow.
    void TapOn(std::initializer_list<std::string_view> buttons);
    void LetHerFinish();

    /// Both of those.
    void Fetch(std::initializer_list<std::string_view> buttons);

    static Inventory& Tray() { return Hero::Instance()->Tray(); }

    /// The slots that are taken, in order, as "tea (soup)": what is only reserved is in brackets.
    static std::string OnTray();
    static int StockOf(std::string_view button) { return Get<ItemButton>(button).CurrentQuantity(); }
    static void Serve(std::string_view product);

    static std::string Stock(int initial, int most) {
        return fmt::format("hasStock: true, initialQuantity: {}, maxQuantity: {}", initial, most);
    }

    const Item water{"Water", "Item", "ProductButton: { loot: water }"};
};

#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/RectTransform.h"
#include "Framework/Core/KvoMono.h"
#include "Scripts/Events/EventTypes.h"

class ProductToInventory;
namespace Engine {
class Animator;
class Canvas;
}  // namespace Engine

/// Shows the heroine's tray: one view for each of its slots, kept in the same order. It is a stack that lies
/// on its side, with its bottom on the left; the views that are not in use wait just beyond its top.
class TrayUI : public Kvo::KvoMono {
public:
    static void Describe(Schema<TrayUI>& schema);

    /// The one that was enabled last.
    static Ref<TrayUI> Instance();

    /// From one slot to the next.
    static float trayItemUIactualHeight();

    /// The local position that follows the last usable slot.
    Vector2 TopOfTray() const;

    Ref<TrayItemUI> GetTrayItemUIFromSlot(const std::shared_ptr<InventorySlot>& slot) const;
    void AnimateProductToTray(const Product& product, Vector3 worldPosition, Ref<TrayItemUI> trayItem);
    void MoveTrayItemsDown(int fromIndex, bool withAnimation);
    void LootBounce();
    void ErrorBlink();

private:
    void OnEnable() override;
    void OnDisable() override;

    void InitWithInventory(const std::shared_ptr<Inventory>& inventory);
    Routine CreateItems(std::shared_ptr<Inventory> inventory);
    void OnLevelReady(const LevelComposition& level);
    void OnLootToInventory(const LootAndInventorySlot& arrival);
    void OnRemoved(const std::shared_ptr<InventorySlot>& slot) { DeleteProduct(slot, false); }
    void OnRemovedWithAnimation(const std::shared_ptr<InventorySlot>& slot) { DeleteProduct(slot, true); }
    void DeleteProduct(const std::shared_ptr<InventorySlot>& slot, bool withAnimation);

    Ref<ProductToInventory> productToInventoryTemplate;
    Ref<TrayItemUI> trayItemTemplate;
    Ref<GameObject> trayItemBGTemplate;
    Ref<RectTransform> trayItemBGParent;  // lays the backgrounds out, and the views take their places
    Ref<GameObject> storyLevelCalendar;
    Ref<GameObject> challengeLevelCalendar;

    Ref<Canvas> GUICanvas;
    Ref<Animator> animator;
    Ref<GameObject> itemsContainer;
    std::vector<Ref<TrayItemUI>> trayItems;
    int size = 0;
    RoutineHandle creation;
};

#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Framework/Core/KvoMono.h"

struct InventorySlot;

/// The view of one slot of the tray, for as long as that lasts. A product is pale until it has landed here,
/// and a tap throws it away.
class TrayItemUI : public Kvo::KvoMono {
public:
    static void Describe(Schema<TrayItemUI>& schema);

    void InitTrayItem(std::shared_ptr<InventorySlot> slot);
    const std::shared_ptr<InventorySlot>& GetSlot() const { return mySlot; }

    void OnClick();
    void UpdateProductImage();
    void FlyingProductArrivedOnTray();

    void SetIsInVisibleTray();
    void SetIsNotInVisibleTray() { isInVisibleTray = false; }
    void RemoveFromVisibleTray();
    void MoveToTopOfTray();

    /// Slides one slot further, if it is in the visible tray. With animation, it first lets a removal play.
    void MoveDown(bool withAnimation);

    void SetVisible(bool visible) { productImage->SetEnabled(visible); }
    void SetInteractable(bool interactable) { button->SetInteractable(interactable); }
    /// It shows on the tray, and a tap on it is heard.
    bool IsTappable() const { return isInVisibleTray && button->IsInteractable(); }

private:
    void OnDisable() override;
    void OnSlotChanged(const std::shared_ptr<InventorySlot>& slot);
    void OnSlotEmptied(const std::shared_ptr<InventorySlot>& slot);
    Routine Slide(bool withAnimation);
    Routine PlayRemoval(Vector3 position);

    Ref<Image> productImage;
    Ref<Button> button;
    Ref<Image> removeImage;
    std::vector<AssetPtr<Sprite>> removeSprites;

    std::shared_ptr<InventorySlot> mySlot;
    bool isInVisibleTray = false;
    RoutineHandle moveRoutine;
    int moveDownDuration = 0;  // ms into the slide
    float moveOffset = 0;      // the whole length of the slide
    bool clicked = false;      // the removal that a tap began is playing
    Color fullSlotColor;
};

/// Marks the state of an animator in which an item is gone.
class TrayItemDeletedState : public StateBehaviour {
public:
    Ref<TrayItemUI> parentItem;
};

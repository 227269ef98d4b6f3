/*
 * Follows one inventory slot and draws its product, moving its view between the visible tray and
 * the waiting place beyond it. InitTrayItem binds the slot and listens to inventory events, which
 * redraw the image or send the view back to the top. A tap empties the slot and plays the removal
 * frames, while TrayUI calls MoveDown to close gaps. The clicked flag keeps the event path from
 * resetting a view whose removal is still playing.
 */
#include "Scripts/GameBar/TrayItemUI.h"

#include "Framework/Core/WaitForMilliseconds.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GameBar/TrayUI.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Products/InventorySlot.h"

using Kvo::GameEventSystem;

namespace {

// Added to the removal time before an animated slide starts: with trayItemUIremoveDuration at 500,
// the wait is 1500.
constexpr int pauseAfterRemoval = 1000;  // ms

}  // namespace

ENGINE_REGISTER(TrayItemUI);
ENGINE_REGISTER(TrayItemDeletedState);

void TrayItemUI::Describe(Schema<TrayItemUI>& schema) {
    schema.Field("productImage", &TrayItemUI::productImage)
        .Field("button", &TrayItemUI::button)
        .Field("removeImage", &TrayItemUI::removeImage)
        .Field("removeSprites", &TrayItemUI::removeSprites)
        .Method("OnClick", &TrayItemUI::OnClick);
}

void TrayItemUI::InitTrayItem(std::shared_ptr<InventorySlot> slot) {
    mySlot = std::move(slot);
    clicked = false;
    productImage->preserveAspect = true;
    // Comes before the drawing, since it sets the fullSlotColor that UpdateProductImage reads.
    RemoveFromVisibleTray();
    UpdateProductImage();

    auto events = GameEventSystem::Context(this);
    events->productRemovedFromInventory.AddListener(this, &TrayItemUI::OnSlotEmptied);
    events->productRemovedFromInventoryWithAnimation.AddListener(this, &TrayItemUI::OnSlotEmptied);
    events->productAddedToInventory.AddListener(this, &TrayItemUI::OnSlotChanged);
    events->slotReservedInInventory.AddListener(this, &TrayItemUI::OnSlotChanged);
    events->slotPreviewChanged.AddListener(this, &TrayItemUI::OnSlotChanged);
}

void TrayItemUI::OnClick() {
    // What a customer is being served with stays on the tray until the service takes it.
    if (!mySlot->IsFull() || mySlot->IsPromised()) return;
    // Set before the slot is emptied, so that a removal event raised meanwhile makes OnSlotEmptied
    // leave the view to PlayRemoval.
    clicked = true;
    const Vector3 tappedAt = GetTransform().Position();
    GameEventSystem::Events().productDestroyedInInventory.Invoke(mySlot);
    mySlot->Empty(true);
    StartRoutine(PlayRemoval(tappedAt));
    Kvo::SFXSingletonPlayer::StaticPlay(GameParameters::Get().removeItemFromTraySFX,
                                        GameParameters::Get().trayAMG);
}

void TrayItemUI::UpdateProductImage() {
    productImage->sprite = mySlot->GetPreviewSprite();
    if (!productImage->sprite) {
        productImage->color = Color::clear;
    } else {
        productImage->color = mySlot->IsFull() ? fullSlotColor : GameParameters::Get().trayItemUIPreviewColor;
    }
}

void TrayItemUI::FlyingProductArrivedOnTray() {
    fullSlotColor = Color::white;
    Kvo::SFXSingletonPlayer::StaticPlay(GameParameters::Get().itemArrivedOnTraySFX,
                                        GameParameters::Get().trayAMG);
    TrayUI::Instance()->LootBounce();
    UpdateProductImage();
    GameEventSystem::Events().productArrivedInInventory.Invoke(this);
}

void TrayItemUI::SetIsInVisibleTray() {
    isInVisibleTray = true;
    SetVisible(true);
    SetInteractable(true);
}

void TrayItemUI::RemoveFromVisibleTray() {
    SetIsNotInVisibleTray();
    SetVisible(false);
    SetInteractable(false);
    moveRoutine.Stop();
    // A stopped slide does not reach its own reset, and a leftover length would be added to the
    // next one.
    moveOffset = 0;
    MoveToTopOfTray();
    fullSlotColor = GameParameters::Get().trayItemUIPreviewColor;
}

void TrayItemUI::MoveToTopOfTray() {
    GetTransform().SetLocalPosition(Vector3(TrayUI::Instance()->TopOfTray(), 0));
}

void TrayItemUI::MoveDown(bool withAnimation) {
    if (!isInVisibleTray) return;
    moveOffset += TrayUI::trayItemUIactualHeight();
    // A running slide reads moveOffset afresh on each frame, so it takes in the extra slot; a
    // second routine would write the same position from another start.
    if (moveRoutine.IsRunning()) {
        moveDownDuration -= GameParameters::Get().trayItemUImoveDownDuration;
    } else {
        moveRoutine = StartRoutine(Slide(withAnimation));
    }
}

void TrayItemUI::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TrayItemUI::OnSlotChanged(const std::shared_ptr<InventorySlot>& slot) {
    if (slot == mySlot) UpdateProductImage();
}

void TrayItemUI::OnSlotEmptied(const std::shared_ptr<InventorySlot>& slot) {
    if (slot != mySlot || clicked) return;
    UpdateProductImage();
    RemoveFromVisibleTray();
}

Routine TrayItemUI::Slide(bool withAnimation) {
    const int duration = GameParameters::Get().trayItemUImoveDownDuration;
    // Positions are worked out from this fixed start and not from the last frame, so rounding does
    // not build up and showAt(1) lands one full moveOffset to the left.
    const Vector3 start = GetTransform().LocalPosition();
    const auto showAt = [&](float progress) {
        GetTransform().SetLocalPosition(start - Vector3(moveOffset * std::clamp(progress, 0.f, 1.f), 0, 0));
    };
    moveDownDuration = 0;
    SetInteractable(false);
    if (withAnimation)
        co_await Kvo::WaitForMilliseconds(GameParameters::Get().trayItemUIremoveDuration + pauseAfterRemoval);

    // With a duration of 300 and an offset of 138, 150 ms in gives a progress of 0.5 and a shift
    // of 69. A duration of 0 skips the loop, and the division with it.
    while (moveDownDuration < duration) {
        co_await EndOfFrame();
        moveDownDuration += static_cast<int>(Time::Delta() * 1000);
        showAt(static_cast<float>(moveDownDuration) / static_cast<float>(duration));
    }
    showAt(1);
    moveOffset = 0;
    if (isInVisibleTray) SetInteractable(true);
}

Routine TrayItemUI::PlayRemoval(Vector3 position) {
    SetInteractable(false);
    removeImage->GetTransform().SetPosition(position);  // the view itself has already left for the top
    removeImage->SetEnabled(true);
    // The time is divided inside the loop, so an empty list never divides by zero. Fractions are
    // dropped: 500 over 6 frames gives 83 each, 498 in all.
    for (const AssetPtr<Sprite>& frame : removeSprites) {
        removeImage->sprite = frame;
        co_await Kvo::WaitForMilliseconds(GameParameters::Get().trayItemUIremoveDuration /
                                          static_cast<int>(removeSprites.size()));
    }
    removeImage->SetEnabled(false);
    // Held until the last frame has shown; from here on OnSlotEmptied acts on this view again.
    clicked = false;
    UpdateProductImage();
    RemoveFromVisibleTray();
}

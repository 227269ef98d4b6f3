/*
 * Builds the tray from an inventory and keeps its views in step as products arrive and leave.
 * InitWithInventory clears the old views and creates new backgrounds; a frame later CreateItems
 * measures those and makes the views. Loot events find a view by its slot and start a flight
 * towards it, and removal events reach DeleteProduct, which reorders the views and slides the
 * later ones down. The measured start and spacing live in Statics, where TrayItemUI reads them
 * through TopOfTray and trayItemUIactualHeight, so they must be set before a view is initialised.
 */
#include "Scripts/GameBar/TrayUI.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Scene/Search.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GameBar/ProductToInventory.h"
#include "Scripts/GameBar/TrayItemUI.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Levels/LevelComposition.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Products/ItemButton.h"

using Kvo::GameEventSystem;

namespace {

struct Statics {
    Ref<TrayUI> instance;
    float trayItemUIactualHeight = 138;
    Vector2 firstSlotLocalPosition;
};

}  // namespace

ENGINE_REGISTER(TrayUI);

void TrayUI::Describe(Schema<TrayUI>& schema) {
    schema.Field("productToInventoryTemplate", &TrayUI::productToInventoryTemplate)
        .Field("trayItemTemplate", &TrayUI::trayItemTemplate)
        .Field("trayItemBGTemplate", &TrayUI::trayItemBGTemplate)
        .Field("trayItemBGParent", &TrayUI::trayItemBGParent)
        .Field("storyLevelCalendar", &TrayUI::storyLevelCalendar)
        .Field("challengeLevelCalendar", &TrayUI::challengeLevelCalendar);
}

Ref<TrayUI> TrayUI::Instance() {
    return Global<Statics>().instance;
}

float TrayUI::trayItemUIactualHeight() {
    return Global<Statics>().trayItemUIactualHeight;
}

Vector2 TrayUI::TopOfTray() const {
    // With four slots 138 apart, this lies 552 to the right of the first.
    return Global<Statics>().firstSlotLocalPosition +
           Vector2(trayItemUIactualHeight() * static_cast<float>(size), 0);
}

Ref<TrayItemUI> TrayUI::GetTrayItemUIFromSlot(const std::shared_ptr<InventorySlot>& slot) const {
    const auto found =
        std::ranges::find_if(trayItems, [&](Ref<TrayItemUI> item) { return item->GetSlot() == slot; });
    return found == trayItems.end() ? nullptr : *found;
}

void TrayUI::AnimateProductToTray(const Product& product, Vector3 worldPosition, Ref<TrayItemUI> trayItem) {
    const Ref<ProductToInventory> flying =
        Instantiate(*productToInventoryTemplate, GUICanvas->GetTransform());
    flying->InitWithSprite(product.sprite, WorldToScreenPoint(worldPosition, Camera::Main()), trayItem);
    Kvo::SFXSingletonPlayer::StaticPlay(GameParameters::Get().flyingProductSFX,
                                        GameParameters::Get().trayAMG);
}

void TrayUI::MoveTrayItemsDown(int fromIndex, bool withAnimation) {
    // Views outside the visible tray ignore the call, so the loop can run to the end of the list.
    for (int i = fromIndex; i < std::ssize(trayItems); ++i) trayItems[i]->MoveDown(withAnimation);
}

void TrayUI::LootBounce() {
    animator->SetTrigger("Loot");
}

void TrayUI::ErrorBlink() {
    animator->SetTrigger("InventoryFull");
    Kvo::SFXSingletonPlayer::StaticPlay(GameParameters::Get().trayFullSFX, GameParameters::Get().trayAMG);
}

void TrayUI::OnEnable() {
    Global<Statics>().instance = this;
    GUICanvas = FindObjectWithTag("MainCanvas")->GetComponent<Canvas>();
    animator = GetComponent<Animator>();

    auto events = GameEventSystem::Context(this);
    events->lootToInventory.AddListener(this, &TrayUI::OnLootToInventory);
    events->productRemovedFromInventoryWithAnimation.AddListener(this, &TrayUI::OnRemovedWithAnimation);
    events->productRemovedFromInventory.AddListener(this, &TrayUI::OnRemoved);
    events->inventoryFull.AddListener(this, &TrayUI::ErrorBlink);
    events->levelReady.AddListener(this, &TrayUI::OnLevelReady);
    events->inventoryCreated.AddListener(this, &TrayUI::InitWithInventory);
}

void TrayUI::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TrayUI::InitWithInventory(const std::shared_ptr<Inventory>& inventory) {
    if (!inventory) return Engine::Log::Error("Trying to initialize TrayUI with null Inventory.");
    // A creation still waiting for its frame would otherwise add views of the old inventory to the
    // cleared list.
    creation.Stop();
    trayItems.clear();
    DestroyImmediate(itemsContainer);
    // The loop ends only because each child is gone at once. CreateItems also finds the
    // backgrounds by index, so no old one may remain in front.
    while (trayItemBGParent->ChildCount() > 0)
        DestroyImmediate(trayItemBGParent->GetChild(0).GetGameObject());

    size = inventory->GetSize();
    for (int i = 0; i < size; ++i) Instantiate(*trayItemBGTemplate, trayItemBGParent);
    creation = StartRoutine(CreateItems(inventory));
}

// Takes the pointer by value, so that the routine keeps the inventory alive across its wait.
Routine TrayUI::CreateItems(std::shared_ptr<Inventory> inventory) {
    co_await EndOfFrame();  // for the backgrounds to be laid out

    itemsContainer = GameObject::CreateRect("itemsContainer", trayItemBGParent->Parent());
    itemsContainer->AddComponent<LayoutElement>().ignoreLayout = true;
    RectTransform& container = *itemsContainer->GetComponent<RectTransform>();
    // The same anchors and position as the parent of the backgrounds, so that their local
    // positions can serve for the views.
    container.SetAnchorMin(trayItemBGParent->AnchorMin());
    container.SetAnchorMax(trayItemBGParent->AnchorMax());
    container.SetAnchoredPosition(trayItemBGParent->AnchoredPosition());

    const auto placeOf = [&](int index) {
        return Vector2(trayItemBGParent->GetChild(index).LocalPosition());
    };
    if (size >= 1) Global<Statics>().firstSlotLocalPosition = placeOf(0);
    // One background gives no distance, so a tray of one slot keeps the spacing measured last, or
    // 138 if there was none.
    if (size >= 2) Global<Statics>().trayItemUIactualHeight = placeOf(1).x - placeOf(0).x;

    for (int i = 0; i < inventory->GetCapacity(); ++i) {
        const Ref<TrayItemUI> item = trayItems.emplace_back(Instantiate(*trayItemTemplate, container));
        item->InitTrayItem(inventory->GetSlotAt(i));
        // Views from index size onwards stay hidden where InitTrayItem put them, at the top.
        if (i >= size) continue;
        item->SetIsInVisibleTray();
        item->GetTransform().SetLocalPosition(Vector3(placeOf(i), 0));
    }
}

void TrayUI::OnLevelReady(const LevelComposition& level) {
    storyLevelCalendar->SetActive(!level.challengeLevel());
    challengeLevelCalendar->SetActive(level.challengeLevel());
    GetGameObject().SetActive(!level.balancing->hideTray);
}

void TrayUI::OnLootToInventory(const LootAndInventorySlot& arrival) {
    const Ref<TrayItemUI> item = GetTrayItemUIFromSlot(arrival.slot);
    if (!item) return;
    const Ref<ItemButton> source = arrival.loot.parentButton;
    // With no button to fly from, the product counts as landed at once.
    if (!source) return item->FlyingProductArrivedOnTray();
    AnimateProductToTray(*arrival.loot.product, source->GetTransform().Position(), item);
}

void TrayUI::DeleteProduct(const std::shared_ptr<InventorySlot>& slot, bool withAnimation) {
    const Ref<TrayItemUI> item = GetTrayItemUIFromSlot(slot);
    if (!item) return;
    const auto place = std::ranges::find(trayItems, item);
    const auto index = static_cast<int>(place - trayItems.begin());
    // With views A B C D and a size of 3, removing B gives A C D B. C and D then each move one
    // place left, D coming in from the top, while B waits there.
    std::rotate(place, place + 1, trayItems.end());
    // Must precede the loop: when the capacity equals the size, the removed view is also the new
    // last one, and has to be at the top and then visible again to slide into place.
    item->RemoveFromVisibleTray();

    for (int i = 0; i < size; ++i) trayItems[i]->SetIsInVisibleTray();
    MoveTrayItemsDown(index, withAnimation);
}

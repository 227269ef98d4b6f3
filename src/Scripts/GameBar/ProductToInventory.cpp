/*
 * Flies a product's picture from a point on the screen to a tray item, reports the arrival and
 * destroys itself. InitWithSprite sets up the whole flight, and both ways out, landing and the
 * clearing of the level, go through Vanish.
 */
#include "Scripts/GameBar/ProductToInventory.h"

#include "Engine/Interface/ScreenSpace.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/GameBar/TrayItemUI.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Motion/MoveTransformWithCMR.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(ProductToInventory);

void ProductToInventory::Describe(Schema<ProductToInventory>& schema) {
    schema.Field("productImage", &ProductToInventory::productImage);
}

void ProductToInventory::InitWithSprite(AssetPtr<Sprite> sprite, Vector2 screenStart,
                                        Ref<TrayItemUI> target) {
    SetSprite(std::move(sprite));
    trayItem = target;
    // A product still in the air when the level is cleared goes with it, without reporting an
    // arrival.
    GameEventSystem::Events().onClearLevel.AddListener(this, &ProductToInventory::Vanish, this);

    const Ref<ProductToInventory> self = this;
    MoveTransformWithCMR::MoveTransform(
        GetTransform(), FromScreen(screenStart),
        [self, target] { return self->FromScreen(ScreenCenter(*target->GetComponent<RectTransform>())); },
        GameParameters::Get().lootToTrayTravelDuration, 1, [self] { self->OnArrived(); });
}

void ProductToInventory::SetSprite(AssetPtr<Sprite> sprite) {
    productImage->sprite = std::move(sprite);
    productImage->preserveAspect = true;
}

void ProductToInventory::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ProductToInventory::OnArrived() {
    // The tray item is told first, while this object still exists; one that has gone by now is
    // skipped.
    if (trayItem) trayItem->FlyingProductArrivedOnTray();
    Vanish();
}

Vector3 ProductToInventory::FromScreen(Vector2 point) const {
    const RectTransform& rect = *GetComponent<RectTransform>();
    // If the point cannot be projected, the product's own position is used, so it stays put
    // instead of jumping.
    return ScreenToWorldPoint(rect, point, CameraOf(rect)).value_or(rect.Position());
}

#pragma once

#include "Engine/Interface/Image.h"
#include "Framework/Core/KvoMono.h"

class TrayItemUI;

/// A product in flight from the floor to its place on the tray, which it follows if that moves.
class ProductToInventory : public Kvo::KvoMono {
public:
    static void Describe(Schema<ProductToInventory>& schema);

    /// Takes off from a point of the screen. It destroys itself on landing.
    void InitWithSprite(AssetPtr<Sprite> sprite, Vector2 screenStart, Ref<TrayItemUI> target);
    void SetSprite(AssetPtr<Sprite> sprite);

private:
    void OnDisable() override;
    void OnArrived();
    void Vanish() { Destroy(GetGameObject()); }
    Vector3 FromScreen(Vector2 point) const;

    Ref<Image> productImage;
    Ref<TrayItemUI> trayItem;
};

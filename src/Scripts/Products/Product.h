#pragma once

#include "Engine/Rendering/Sprite.h"
#include "Framework/Prelude.h"

/// Something that the heroine carries on her tray.
class Product : public Asset {
public:
    static void Describe(Schema<Product>& schema) { schema.Field("sprite", &Product::sprite); }

    AssetPtr<Sprite> sprite;
};

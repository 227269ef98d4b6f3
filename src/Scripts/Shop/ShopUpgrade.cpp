/*
 * Lists for the schema the fields by which an upgrade is set up in data: its sprites, the children
 * it switches and its bonuses.
 */
#include "Scripts/Shop/ShopUpgrade.h"

ENGINE_REGISTER(ShopUpgrade);

void ShopUpgrade::Describe(Schema<ShopUpgrade>& schema) {
    schema.Field("inGameSprite", &ShopUpgrade::inGameSprite)
        .Field("childrenToActivate", &ShopUpgrade::childrenToActivate)
        .Field("childrenToDeactivate", &ShopUpgrade::childrenToDeactivate)
        .Field("newShopOutlineSprite", &ShopUpgrade::newShopOutlineSprite)
        .Field("balloonSprite", &ShopUpgrade::balloonSprite)
        .Field("bonuses", &ShopUpgrade::bonuses);
}

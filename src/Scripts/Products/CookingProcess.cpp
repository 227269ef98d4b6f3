/*
 * Describes the fields of the cooking processes to the schema; each of the two derived kinds adds
 * its own result to those of the base.
 */
#include "Scripts/Products/CookingProcess.h"

void CookingProcess::Describe(Schema<CookingProcess>& schema) {
    schema.Field("cookingItem", &CookingProcess::cookingItem)
        .Field("overrideTransitionSprite", &CookingProcess::overrideTransitionSprite);
}

void CookingToLoot::Describe(Schema<CookingToLoot>& schema) {
    schema.Inherit<CookingProcess>().Field("loot", &CookingToLoot::loot);
}

void CookingToRestock::Describe(Schema<CookingToRestock>& schema) {
    schema.Inherit<CookingProcess>().Field("restock", &CookingToRestock::restock);
}

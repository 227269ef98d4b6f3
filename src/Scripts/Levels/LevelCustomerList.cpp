/*
 * Registers the component and names the two fields that its data can set.
 */
#include "Scripts/Levels/LevelCustomerList.h"

ENGINE_REGISTER(LevelCustomerList);

void LevelCustomerList::Describe(Schema<LevelCustomerList>& schema) {
    schema.Field("customerList", &LevelCustomerList::customerList)
        .Field("balancingConstraint", &LevelCustomerList::balancingConstraint);
}

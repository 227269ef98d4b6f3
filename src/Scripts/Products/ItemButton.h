#pragma once

#include "Scripts/Stations/GameButton.h"
#include "Scripts/Stations/ServiceResult.h"

// TODO(floor): the item buttons themselves.
class ItemButton : public ServiceButton {
public:
    int CurrentQuantity() const { return 0; }

    bool hasStock = false;
    int maxQuantity = 0;
};

#pragma once

#include "Scripts/Products/ItemButton.h"

class RestockButton : public ItemButton {
public:
    Restock restock;
};

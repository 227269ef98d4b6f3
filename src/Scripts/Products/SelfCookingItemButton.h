#pragma once

#include "Scripts/Products/ItemButton.h"

class SelfCookingItemButton : public ItemButton {};

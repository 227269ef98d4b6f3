#pragma once

#include "Scripts/Products/ItemButton.h"

class ProductButton : public ItemButton {};

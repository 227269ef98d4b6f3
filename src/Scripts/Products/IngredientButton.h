#pragma once

#include "Scripts/Products/ItemButton.h"

class IngredientButton : public ItemButton {};

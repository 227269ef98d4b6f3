#pragma once

#include "Scripts/Products/ItemButton.h"

class CookerButton : public ItemButton {};

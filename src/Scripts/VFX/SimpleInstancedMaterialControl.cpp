#include "Scripts/VFX/SimpleInstancedMaterialControl.h"

ENGINE_REGISTER(SimpleInstancedMaterialControl);

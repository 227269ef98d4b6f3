/*
 * Registers with the engine a graphic whose mesh is always left empty.
 */
#include "Framework/Interface/NonDrawingGraphic.h"

namespace Kvo {

ENGINE_REGISTER(NonDrawingGraphic);

}  // namespace Kvo

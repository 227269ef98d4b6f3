#pragma once

#include "Engine/Interface/Graphic.h"
#include "Framework/Prelude.h"

namespace Kvo {

/// Catches taps, and costs nothing to draw.
class NonDrawingGraphic : public Graphic {
    void BuildMesh(GraphicMesh&) override {}
};

}  // namespace Kvo

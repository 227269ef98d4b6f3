#pragma once

#include "Engine/Interface/Graphic.h"

namespace Engine {

/// Draws the ParticleSystem on its object as a part of the canvas: in its order, masked and faded with it.
/// The sprite is that of the system's material; tint and blending are those of this graphic's.
class UIParticleSystem : public Graphic {
public:
    UIParticleSystem() { SetRaycastTarget(false); }

    void BuildMesh(GraphicMesh& mesh) override;
};

}  // namespace Engine

/*
 * Fills the graphic's mesh with the quads and texture of the particle system on the same object,
 * if there is one.
 */
#include "Engine/Interface/UIParticleSystem.h"

#include "Engine/Rendering/ParticleSystem.h"

namespace Engine {

ENGINE_REGISTER(UIParticleSystem);

void UIParticleSystem::BuildMesh(GraphicMesh& mesh) {
    if (const Ref<ParticleSystem> system = GetComponent<ParticleSystem>()) {
        mesh.texture = system->AddQuads(mesh.vertices);
    }
}

}  // namespace Engine

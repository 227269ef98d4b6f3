/*
 * Describes meshes and their holders to the data reader, and checks a mesh's indices when it has
 * loaded.
 */
#include "Engine/Rendering/Mesh.h"

namespace Engine {

ENGINE_REGISTER(Mesh);
ENGINE_REGISTER(MeshHolder);

void Mesh::Describe(Schema<Mesh>& schema) {
    schema.Field("vertices", &Mesh::vertices).Field("triangles", &Mesh::triangles);
}

void Mesh::OnLoaded(const DataNode& source) {
    if (triangles.size() % 3 != 0) source.Fail("each triangle needs three indices");
    for (const int index : triangles) {
        // With four vertices, 3 is the highest index accepted. The signed size keeps the
        // comparison with an int exact.
        if (index < 0 || index >= std::ssize(vertices))
            source.Fail("there is no vertex " + std::to_string(index));
    }
}

void MeshHolder::Describe(Schema<MeshHolder>& schema) {
    schema.Field("mesh", &MeshHolder::mesh);
}

}  // namespace Engine

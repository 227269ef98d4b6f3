#pragma once

#include <vector>

#include "Engine/Scene/GameObject.h"

namespace Engine {

/// A surface of triangles, each clockwise as seen from its front.
class Mesh : public Asset {
public:
    static void Describe(Schema<Mesh>& schema);

    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three indices each

private:
    void OnLoaded(const DataNode& source) override;
};

/// Gives its object a shape, in the object's own space. Nothing is drawn: it is there to be walked on or
/// around.
class MeshHolder : public Component {
public:
    static void Describe(Schema<MeshHolder>& schema);

    AssetPtr<Mesh> mesh;
};

}  // namespace Engine

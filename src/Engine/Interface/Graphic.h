#pragma once

#include "Engine/Interface/GraphicMesh.h"
#include "Engine/Interface/LayoutElement.h"
#include "Engine/Rendering/Material.h"

namespace Engine {

/// Something that a canvas draws in a rectangle, and that the pointer can hit there.
class Graphic : public Widget, public LayoutSource {
public:
    static void Describe(Schema<Graphic>& schema);

    /// Adds its shape to an empty mesh, each time it is drawn. The canvas multiplies Tint in afterwards.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;
    virtual Color Tint() const { return color; }

    float PreferredSize(Dimension) override { return 0; }

    Color color;
    bool raycastTarget = true;
    AssetPtr<Material> material;  // none: the usual one
};

/// A component that reworks the mesh of the graphic on its object.
class MeshEffect {
public:
    virtual ~MeshEffect() = default;
    virtual void ModifyMesh(GraphicMesh& mesh) const = 0;
};

}  // namespace Engine

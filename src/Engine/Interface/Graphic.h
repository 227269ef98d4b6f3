#pragma once

#include "Engine/Core/Roster.h"
#include "Engine/Interface/GraphicMesh.h"
#include "Engine/Interface/LayoutElement.h"
#include "Engine/Rendering/Material.h"

namespace Engine {

class Canvas;

/// Something that a canvas draws in a rectangle, and that the pointer can hit there.
class Graphic : public Widget, public LayoutSource {
public:
    static void Describe(Schema<Graphic>& schema);

    /// Adds its shape to an empty mesh, each time it is drawn. The canvas multiplies Tint in afterwards.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;
    virtual Color Tint() const { return color; }

    float PreferredSize(Dimension) override { return 0; }

    /// Whether the pointer can hit it.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on);

    /// The nearest canvas on its object or above it, enabled or not.
    Ref<Canvas> CanvasAbove() const;

    Color color;
    AssetPtr<Material> material;  // none: the usual one

protected:
    // They add it to the raycast targets and take it off: an override calls them.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool raycastTarget = true;
    HierarchyCache<Ref<Canvas>> canvasAbove;
};

/// The graphics that are enabled with raycastTarget on: the only ones that the hit test looks at.
struct RaycastTargets : Roster<Graphic> {};

/// A component that reworks the mesh of the graphic on its object.
class MeshEffect {
public:
    virtual ~MeshEffect() = default;
    virtual void ModifyMesh(GraphicMesh& mesh) const = 0;
};

}  // namespace Engine

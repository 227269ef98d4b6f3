#pragma once

#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Material.h"

namespace Engine {

/// A drawable of the world whose look comes from a material, and from overrides of its own. Data and
/// clips reach the usual overrides as "tint", "emission" and "alpha".
class Renderer : public Drawable {
public:
    static void Describe(Schema<Renderer>& schema);

    /// Never none: that stands for the default material.
    const AssetPtr<Material>& GetMaterial() const { return material ? material : Material::Default(); }
    void SetMaterial(AssetPtr<Material> value) { material = std::move(value); }

    /// Its material, to be changed: the first call after each SetMaterial makes a copy that is its alone.
    Material& OwnMaterial();

    const MaterialPropertyBlock& GetPropertyBlock() const { return overrides; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { overrides = block; }

    /// Its override of the property, or else its material's value.
    Vector4 GetProperty(PropertyId id) const;

protected:
    Brush MakeBrush() const { return GetMaterial()->MakeBrush(overrides); }

private:
    /// Sets an override, unless it would change nothing: a copy goes on following its material.
    void Override(PropertyId id, Vector4 value);

    AssetPtr<Material> material;
    std::shared_ptr<Material> ownMaterial;
    MaterialPropertyBlock overrides;
};

}  // namespace Engine

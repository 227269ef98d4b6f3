/*
 * Finds each property in the renderer's own overrides first and in its material second. The tint,
 * emission and alpha accessors read and write through GetProperty and Override, so a write never
 * changes a shared material.
 */
#include "Engine/Rendering/Renderer.h"

namespace Engine {

ENGINE_REGISTER(Renderer);

void Renderer::Describe(Schema<Renderer>& schema) {
    const auto number = [&](std::string name, PropertyId id) {
        schema.Property(
            std::move(name), [id](const Renderer& self) { return self.GetProperty(id).x; },
            [id](Renderer& self, float value) { self.Override(id, {value, 0, 0, 0}); });
    };
    schema.Inherit<Drawable>()
        .Field("material", &Renderer::material)
        .Field("properties", &Renderer::overrides)
        .Property(
            "tint",
            [](const Renderer& self) { return Color::FromVector(self.GetProperty(Properties::color)); },
            [](Renderer& self, Color value) { self.Override(Properties::color, value.ToVector()); });
    number("emission", Properties::emission);
    number("alpha", Properties::alpha);
}

Material& Renderer::OwnMaterial() {
    // Both pointers get the copy, so the next call finds them equal; with no material set, the
    // default one is copied, not changed.
    if (GetMaterial() != ownMaterial) material = ownMaterial = CopyAsset(*GetMaterial());
    return *ownMaterial;
}

Vector4 Renderer::GetProperty(PropertyId id) const {
    return overrides.Find(id).value_or(GetMaterial()->properties.GetVector(id));
}

void Renderer::Override(PropertyId id, Vector4 value) {
    // An override already in place is what the value is compared with.
    if (value != GetProperty(id)) overrides.SetVector(id, value);
}

}  // namespace Engine

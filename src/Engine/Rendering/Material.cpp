/*
 * Keeps material values in a short list that is searched from the front, fills it from data, and
 * boils a material down to a Brush. MakeBrush looks in the overrides first and then in the
 * material's own block, one property at a time.
 */
#include "Engine/Rendering/Material.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Global.h"

namespace Engine {

std::optional<Vector4> MaterialPropertyBlock::Find(PropertyId id) const {
    for (const auto& [known, value] : values) {
        if (known == id) return value;
    }
    return std::nullopt;
}

// Replaces a known value in place, so an id occurs once and Find may stop at the first match.
void MaterialPropertyBlock::SetVector(PropertyId id, Vector4 value) {
    const auto known = std::ranges::find(values, id, &std::pair<PropertyId, Vector4>::first);
    if (known == values.end()) {
        values.emplace_back(id, value);
    } else {
        known->second = value;
    }
}

void Read(const DataNode& node, MaterialPropertyBlock& block, const ReadContext& context) {
    for (const DataNode& entry : node.Entries()) {
        SkipOnError([&] {
            const PropertyId id(entry.Key());
            // A list, or text that parses as a colour, fills all four numbers; anything else is
            // read as a number and lands in x.
            if (entry.IsList() || Color::Parse(entry.Text())) {
                block.SetColor(id, ReadAs<Color>(entry, context));
            } else {
                block.SetFloat(id, ReadAs<float>(entry, context));
            }
        });
    }
}

ENGINE_REGISTER(Material);

void Material::Describe(Schema<Material>& schema) {
    schema.Field("sprite", &Material::sprite)
        .Field("blend", &Material::blend)
        .Field("properties", &Material::properties)
        .Field("keywords", &Material::keywords);
}

const AssetPtr<Material>& Material::Default() {
    struct Shared {
        AssetPtr<Material> material = std::make_shared<Material>();
    };
    return Global<Shared>().material;
}

// Values that were never set read as zero, so without an alpha of 1 here a new material would be
// invisible.
Material::Material() {
    properties.SetColor(Properties::color, Color::white);
    properties.SetFloat(Properties::emission, 0);
    properties.SetFloat(Properties::alpha, 1);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::count(keywords, keyword) > 0;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // Erasing first keeps a keyword that is enabled twice from being listed twice.
    std::erase(keywords, keyword);
    if (enabled) keywords.emplace_back(keyword);
}

// An override replaces the material's value and is not multiplied with it. The two alphas are: a
// tint of 0.5 with an alpha property of 0.5 gives 0.25.
Brush Material::MakeBrush(const MaterialPropertyBlock& overrides) const {
    const auto value = [&](PropertyId id) { return overrides.Find(id).value_or(properties.GetVector(id)); };
    Color tint = Color::FromVector(value(Properties::color));
    tint.a *= value(Properties::alpha).x;
    return {.tint = tint, .emission = value(Properties::emission).x, .blend = blend};
}

}  // namespace Engine

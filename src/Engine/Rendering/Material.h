#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Rendering/Sprite.h"

namespace Engine {

/// The name of a material property, boiled down to a number that is quick to compare.
class PropertyId {
public:
    constexpr explicit PropertyId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }

    bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
};

/// The properties that every material has and every renderer obeys.
namespace Properties {
inline constexpr PropertyId color{"_Color"};        // a tint
inline constexpr PropertyId emission{"_Emission"};  // 0 to 1: lights it up
inline constexpr PropertyId alpha{"_Alpha"};        // multiplies the tint's
}  // namespace Properties

/// Named values: those of a material, or those in which one renderer departs from its material. One
/// that was never set reads as zero. In data, a map of numbers, colours and lists of four numbers.
class MaterialPropertyBlock {
public:
    std::optional<Vector4> Find(PropertyId id) const;
    bool Has(PropertyId id) const { return Find(id).has_value(); }

    Vector4 GetVector(PropertyId id) const { return Find(id).value_or(Vector4()); }
    Color GetColor(PropertyId id) const { return Color::FromVector(GetVector(id)); }
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }

    void SetVector(PropertyId id, Vector4 value);
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }

    /// Adds to the values that it has.
    friend void Read(const DataNode& node, MaterialPropertyBlock& block, const ReadContext& context);

private:
    std::vector<std::pair<PropertyId, Vector4>> values;
};

/// A look that many renderers can share.
class Material : public Asset {
public:
    static void Describe(Schema<Material>& schema);

    /// The look of whatever names no material.
    static const AssetPtr<Material>& Default();

    Material();

    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

    /// A brush without a texture, with this look but for the `overrides`.
    Brush MakeBrush(const MaterialPropertyBlock& overrides = {}) const;

    MaterialPropertyBlock properties;
    AssetPtr<Sprite> sprite;  // for what has no picture of its own: particles and trails
    Blend blend = Blend::Alpha;

private:
    std::vector<std::string> keywords;
};

}  // namespace Engine

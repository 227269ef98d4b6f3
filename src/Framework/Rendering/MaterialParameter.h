#pragma once

#include <optional>
#include <string>

#include "Engine/Rendering/Material.h"
#include "Framework/Prelude.h"

namespace Kvo {

/// A named value of a material, which can be blended with others by weight. A property block takes
/// only floats and colours: any other kind throws.
struct MaterialParameter {
    enum class EPameterType { Float, Color, Int, Keyword };

    static void Describe(Schema<MaterialParameter>& schema);

    MaterialParameter() = default;

    /// The same parameter as `other`, with the value that it has there just now.
    MaterialParameter(const MaterialParameter& other, const MaterialPropertyBlock& block);
    MaterialParameter(const MaterialParameter& other, const Material& material);

    /// Worked out from `name` on first use; copies keep it.
    PropertyId NameID() const;

    void SetMaterial(MaterialPropertyBlock& block) const;
    void SetMaterial(Material& material) const;

    /// The same parameter with no value: what a blend starts from.
    MaterialParameter Zero() const;

    /// An int's share is truncated (and held within the range of an int), the sum wraps; a keyword is
    /// taken over by a weight above one half.
    void Add(const MaterialParameter& other, float weight);

    std::string ToString() const;
    std::string GetMaterialStatus(const Material& material) const;
    std::string GetMaterialPropertyBlockStatus(const MaterialPropertyBlock& block) const;

    std::string name;
    EPameterType parameterType = EPameterType::Float;
    float floatValue = 0;
    Color colorValue = Color::clear;
    int intValue = 0;
    bool keywordValue = false;

private:
    mutable std::optional<PropertyId> nameID;

    std::string ValueText(std::string colorText) const;
};

}  // namespace Kvo

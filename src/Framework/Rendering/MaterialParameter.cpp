/*
 * Holds one shader value under a name, and reads it from a material or property block, writes it
 * there, or blends it with another parameter. The kind in parameterType decides which value field
 * counts. Ints and keywords are handled only by the Material overloads, which pass the other kinds
 * on to the MaterialPropertyBlock overloads; those throw for a kind they don't take. The status
 * texts use the same reading constructors, and so leave the parameter's own value alone.
 */
#include "Framework/Rendering/MaterialParameter.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "Framework/Extensions/ColorExtensions.h"
#include "Framework/Maths/CoreMath.h"

namespace Kvo {
namespace {

using Kind = MaterialParameter::EPameterType;

[[noreturn]] void RefuseKind(const MaterialParameter& parameter) {
    throw std::out_of_range(
        fmt::format("material parameter '{}' is of a kind that won't do here", parameter.name));
}

/// `value` truncated toward zero, held within the range of an int; NaN gives 0.
int TruncatedToInt(float value) {
    // Casting a float that doesn't fit an int is undefined in C++, hence the checks before the
    // cast. 2.7 gives 2, and -2.7 gives -2.
    if (std::isnan(value)) return 0;
    constexpr float limit = 2147483648.f;  // 2^31, exact as a float
    if (value >= limit) return std::numeric_limits<int>::max();
    // Strict, unlike the upper test: -2^31 is itself a valid int, while 2^31 is one too many.
    if (value < -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

void MaterialParameter::Describe(Schema<MaterialParameter>& schema) {
    schema.Field("name", &MaterialParameter::name)
        .Field("parameterType", &MaterialParameter::parameterType)
        .Field("floatValue", &MaterialParameter::floatValue)
        .Field("colorValue", &MaterialParameter::colorValue)
        .Field("intValue", &MaterialParameter::intValue)
        .Field("keywordValue", &MaterialParameter::keywordValue);
}

// Takes the name and kind from the other parameter and the value from the block. An Int or a
// Keyword throws.
MaterialParameter::MaterialParameter(const MaterialParameter& other, const MaterialPropertyBlock& block)
    : MaterialParameter(other.Zero()) {
    switch (parameterType) {
        case Kind::Float: floatValue = block.GetFloat(NameID()); break;
        case Kind::Color: colorValue = block.GetColor(NameID()); break;
        default: RefuseKind(*this);
    }
}

MaterialParameter::MaterialParameter(const MaterialParameter& other, const Material& material)
    : MaterialParameter(other.Zero()) {
    switch (parameterType) {
        case Kind::Int: intValue = material.properties.GetInt(NameID()); break;
        case Kind::Keyword: keywordValue = material.IsKeywordEnabled(name); break;
        // Float and Color are read by the block constructor, which also refuses an unknown kind.
        default: *this = {other, material.properties};
    }
}

void MaterialParameter::SetMaterial(MaterialPropertyBlock& block) const {
    switch (parameterType) {
        case Kind::Float: return block.SetFloat(NameID(), floatValue);
        case Kind::Color: return block.SetColor(NameID(), colorValue);
        default: RefuseKind(*this);
    }
}

void MaterialParameter::SetMaterial(Material& material) const {
    switch (parameterType) {
        case Kind::Int: return material.properties.SetInt(NameID(), intValue);
        case Kind::Keyword: return material.SetKeyword(name, keywordValue);
        default: return SetMaterial(material.properties);
    }
}

PropertyId MaterialParameter::NameID() const {
    // Looked up once and kept, also in copies made through Zero, so a name changed after the first
    // use doesn't change the ID.
    if (!nameID) nameID = PropertyId(name);
    return *nameID;
}

MaterialParameter MaterialParameter::Zero() const {
    MaterialParameter zero;
    zero.name = name;
    zero.parameterType = parameterType;
    zero.nameID = nameID;
    return zero;
}

// Adds in place, so repeated calls build up a weighted sum. The field read from the other is
// chosen by this one's kind; the other's kind isn't checked.
void MaterialParameter::Add(const MaterialParameter& other, float weight) {
    switch (parameterType) {
        case Kind::Float: floatValue += other.floatValue * weight; break;
        case Kind::Color: colorValue = colorValue + other.colorValue * weight; break;
        case Kind::Int:
            // Each share is truncated by itself: 10 plus 5 at weight 0.5 is 10 + 2 = 12, and a
            // second such call gives 14, not 15. The sum is made in 64 bits, where two ints can't
            // overflow.
            intValue = Core::Wrap(std::int64_t{intValue} +
                                  TruncatedToInt(static_cast<float>(other.intValue) * weight));
            break;
        // An on-off state can't be blended, so the other's is taken above half weight; at exactly
        // 0.5 this one's stays.
        case Kind::Keyword: keywordValue = weight > 0.5f ? other.keywordValue : keywordValue; break;
        default: RefuseKind(*this);
    }
}

std::string MaterialParameter::ToString() const {
    return fmt::format("{} {} = {}", EnumName(parameterType), name, ValueText("#" + colorValue.ToHex()));
}

std::string MaterialParameter::GetMaterialStatus(const Material& material) const {
    const MaterialParameter current(*this, material);
    return fmt::format("{} = {}", name, current.ValueText(ToHex(current.colorValue)));
}

std::string MaterialParameter::GetMaterialPropertyBlockStatus(const MaterialPropertyBlock& block) const {
    // Throws for an Int or a Keyword, which the block constructor refuses.
    const MaterialParameter current(*this, block);
    const auto [r, g, b, a] = current.colorValue;
    return fmt::format("{} = {}", name, current.ValueText(fmt::format("({}, {}, {}, {})", r, g, b, a)));
}

// The caller passes the color already written out, as each has its own notation; the other kinds
// ignore it. A float of 1.5 gives 1.50.
std::string MaterialParameter::ValueText(std::string colorText) const {
    switch (parameterType) {
        case Kind::Float: return fmt::format("{:.2f}", floatValue);
        case Kind::Color: return colorText;
        case Kind::Int: return std::to_string(intValue);
        case Kind::Keyword: return keywordValue ? "True" : "False";
    }
    // Reached only with a value outside the four kinds above.
    RefuseKind(*this);
}

}  // namespace Kvo

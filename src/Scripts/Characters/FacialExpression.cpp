/*
 * Moves the numbers of a face between three places: a Settings value, a head's blend shapes and
 * material, and the schema. Two constant tables pair a field's name with a pointer to that member,
 * so describing, reading, applying, blending and printing are loops over the same rows. A read
 * fills a fresh Settings from the head; a blend makes a Settings in between and applies it like
 * any other. The functions that take assets check their pointers, then hand over to those of
 * Settings.
 */
#include "Scripts/Characters/FacialExpression.h"

#include <algorithm>
#include <cmath>

namespace {

using Settings = FacialExpression::Settings;

struct Weight {
    const char* name;
    float Settings::* value;
};

struct MaterialFloat : Weight {
    PropertyId id;
};

// A row's position is also the blend shape index used for reading and applying: blinkRight is row
// 6, so it goes to and from blend shape 6. Rows must keep the order of the head's blend shapes. A
// row left out would leave a null member pointer at the end.
constexpr Weight weights[Face::morphTargets] = {
    {"eyebrowRightAngry", &Settings::eyebrowRightAngry},
    {"eyebrowLeftAngry", &Settings::eyebrowLeftAngry},
    {"eyebrowRightSad", &Settings::eyebrowRightSad},
    {"eyebrowLeftSad", &Settings::eyebrowLeftSad},
    {"eyebrowRightSurprised", &Settings::eyebrowRightSurprised},
    {"eyebrowLeftSurprised", &Settings::eyebrowLeftSurprised},
    {"blinkRight", &Settings::blinkRight},
    {"blinkLeft", &Settings::blinkLeft},
    {"mouthSmirkRight", &Settings::mouthSmirkRight},
    {"mouthSmirkLeft", &Settings::mouthSmirkLeft},
    {"mouthSulk", &Settings::mouthSulk},
    {"mouthSmileOpen", &Settings::mouthSmileOpen},
    {"mouthSmile", &Settings::mouthSmile},
    {"mouthKiss", &Settings::mouthKiss},
    {"mouthOpen", &Settings::mouthOpen},
};

constexpr MaterialFloat materialFloats[] = {
    {{"materialAngriness", &Settings::materialAngriness}, FacialExpression::materialAngrinessID},
    {{"materialTears", &Settings::materialTears}, FacialExpression::materialTearsID},
    {{"materialSmirk", &Settings::materialSmirk}, FacialExpression::materialSmirkID},
};

}  // namespace

ENGINE_REGISTER(FacialExpression);

void Settings::Describe(Schema<Settings>& schema) {
    for (const Weight& weight : weights) schema.Field(weight.name, weight.value);
    for (const MaterialFloat& property : materialFloats) schema.Field(property.name, property.value);
}

bool Settings::IsSkinnedMeshCompatible(Ref<FigureRenderer> mesh) {
    // A head with more blend shapes than the table passes, and the extra ones are left as they
    // are.
    return mesh && mesh->BlendShapeCount() >= Face::morphTargets;
}

std::optional<Settings> Settings::GetSettingsFromSkinnedMesh(Ref<FigureRenderer> mesh) {
    if (!IsSkinnedMeshCompatible(mesh)) return std::nullopt;
    Settings read;
    for (int index = 0; index < Face::morphTargets; ++index)
        read.*weights[index].value = mesh->GetBlendShapeWeight(index);
    // With the default material the blend shapes just read are still returned, and the three
    // material values stay 0.
    if (mesh->GetMaterial() == Material::Default()) {
        Log::Error("No sharedMaterial for {}", mesh->Name());
        return read;
    }
    for (const MaterialFloat& property : materialFloats)
        read.*property.value = mesh->GetProperty(property.id).x;
    return read;
}

Settings Settings::Lerp(const Settings& from, const Settings& to, float t) {
    Settings between;
    const auto blend = [&](const Weight& field) {
        // std::lerp goes on past its ends, so t is clamped first: from 20 to 60, a t of 0.25 gives
        // 30, and a t of 1.5 gives 60 rather than 80.
        between.*field.value = std::lerp(from.*field.value, to.*field.value, std::clamp(t, 0.f, 1.f));
    };
    std::ranges::for_each(weights, blend);
    std::ranges::for_each(materialFloats, blend);
    return between;
}

void Settings::BlendExpressionSettingsOnSkinnedMesh(const Settings& from, const Settings& to, float t,
                                                    Ref<FigureRenderer> mesh) {
    Lerp(from, to, t).ApplyToSkinnedMesh(mesh);
}

void Settings::ApplyExpressionSettingsToSkinnedMesh(const Settings& settings, Ref<FigureRenderer> mesh) {
    if (!IsSkinnedMeshCompatible(mesh)) return;
    FigureRenderer& head = *mesh;
    for (int index = 0; index < Face::morphTargets; ++index)
        head.SetBlendShapeWeight(index, settings.*weights[index].value);
    for (const MaterialFloat& property : materialFloats) {
        const float value = settings.*property.value;
        // OwnMaterial is reached only for a value that differs, so a head that already shows all
        // three is never asked for a material of its own.
        if (value != head.GetProperty(property.id).x)
            head.OwnMaterial().properties.SetFloat(property.id, value);
    }
}

std::string Settings::ToString() const {
    std::string text = "FacialExpression.Settings";
    const auto list = [&](const Weight& field) {
        text += fmt::format("\n{}: {}", field.name, this->*field.value);
    };
    std::ranges::for_each(weights, list);
    text += '\n';
    std::ranges::for_each(materialFloats, list);
    return text;
}

void FacialExpression::Describe(Schema<FacialExpression>& schema) {
    schema.Field("settings", &FacialExpression::settings);
}

void FacialExpression::ApplyExpressionToSkinnedMesh(const AssetPtr<FacialExpression>& expression,
                                                    Ref<FigureRenderer> mesh) {
    if (expression) expression->ApplyToSkinnedMesh(mesh);
}

void FacialExpression::BlendExpressionsOnSkinnedMesh(const AssetPtr<FacialExpression>& from,
                                                     const AssetPtr<FacialExpression>& to, float t,
                                                     Ref<FigureRenderer> mesh) {
    if (from && to) Settings::BlendExpressionSettingsOnSkinnedMesh(from->settings, to->settings, t, mesh);
}

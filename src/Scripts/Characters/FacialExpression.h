/*
 * Holds a face as eighteen floats, fifteen for blend shapes and three for the material, in a
 * Settings value that the asset wraps. Code with only a renderer can read, blend and apply through
 * Settings, while code with an asset uses the functions of the asset itself. Both ways of applying
 * end in ApplyExpressionSettingsToSkinnedMesh, where the head is checked. Nothing is remembered
 * between calls, so a transition is made by calling a blend again with a new t.
 */
#pragma once

#include <optional>
#include <string>

#include "Engine/Figures/FigureRenderer.h"
#include "Framework/Prelude.h"

/// A face: all that can change in a head, fixed. Whatever is given a head that is missing, or has too few
/// blend shapes, does nothing.
class FacialExpression : public Asset {
public:
    // The blend shapes of a head.
    static constexpr int eyebrowRightAngryIndex = static_cast<int>(FaceMorph::EyebrowRightAngry);
    static constexpr int eyebrowLeftAngryIndex = static_cast<int>(FaceMorph::EyebrowLeftAngry);
    static constexpr int eyebrowRightSadIndex = static_cast<int>(FaceMorph::EyebrowRightSad);
    static constexpr int eyebrowLeftSadIndex = static_cast<int>(FaceMorph::EyebrowLeftSad);
    static constexpr int eyebrowRightSurprisedIndex = static_cast<int>(FaceMorph::EyebrowRightSurprised);
    static constexpr int eyebrowLeftSurprisedIndex = static_cast<int>(FaceMorph::EyebrowLeftSurprised);
    static constexpr int blinkRightIndex = static_cast<int>(FaceMorph::BlinkRight);
    static constexpr int blinkLeftIndex = static_cast<int>(FaceMorph::BlinkLeft);
    static constexpr int mouthSmirkRightIndex = static_cast<int>(FaceMorph::MouthSmirkRight);
    static constexpr int mouthSmirkLeftIndex = static_cast<int>(FaceMorph::MouthSmirkLeft);
    static constexpr int mouthSulkIndex = static_cast<int>(FaceMorph::MouthSulk);
    static constexpr int mouthSmileOpenIndex = static_cast<int>(FaceMorph::MouthSmileOpen);
    static constexpr int mouthSmileIndex = static_cast<int>(FaceMorph::MouthSmile);
    static constexpr int mouthKissIndex = static_cast<int>(FaceMorph::MouthKiss);
    static constexpr int mouthOpenIndex = static_cast<int>(FaceMorph::MouthOpen);

    // These ids address the material's values directly, so unlike the blend shapes their order
    // carries no meaning.
    static constexpr PropertyId materialAngrinessID = Properties::angriness;
    static constexpr PropertyId materialTearsID = Properties::tears;
    static constexpr PropertyId materialSmirkID = Properties::smirk;

    // A plain value that can be copied and compared, with every number 0 by default. A new field
    // also needs a row in the matching table of the source file, or it is neither described, read,
    // applied, blended nor printed. A blend shape's row must sit at its index; equality takes in a
    // new field by itself.
    struct Settings {
        static void Describe(Schema<Settings>& schema);

        // Looks at the number of blend shapes, not at their names or order, so a head with enough
        // shapes in another order passes and shows the wrong ones.
        static bool IsSkinnedMeshCompatible(Ref<FigureRenderer> mesh);
        // Empty only for a head that is not compatible. One with the default material still gives
        // a value, so a result does not prove that the material was read.
        static std::optional<Settings> GetSettingsFromSkinnedMesh(Ref<FigureRenderer> mesh);

        /// `t` is held between 0 and 1.
        static Settings Lerp(const Settings& from, const Settings& to, float t);
        // The outcome depends on from, to and t alone, not on what the head shows now: 0 gives
        // from and 1 gives to.
        static void BlendExpressionSettingsOnSkinnedMesh(const Settings& from, const Settings& to, float t,
                                                         Ref<FigureRenderer> mesh);
        // Writes every blend shape in the table, zeros included, so the new face replaces the old
        // one rather than adding to it.
        static void ApplyExpressionSettingsToSkinnedMesh(const Settings& settings, Ref<FigureRenderer> mesh);
        void ApplyToSkinnedMesh(Ref<FigureRenderer> mesh) const {
            ApplyExpressionSettingsToSkinnedMesh(*this, mesh);
        }

        // One name and value to a line, with an empty line between the blend shapes and the
        // material values.
        std::string ToString() const;
        // Compares the floats exactly, so two faces that differ only by rounding are not equal.
        bool operator==(const Settings&) const = default;

        // Blend shapes, from 0 to 100, in the order of FaceMorph.
        float eyebrowRightAngry = 0;
        float eyebrowLeftAngry = 0;
        float eyebrowRightSad = 0;
        float eyebrowLeftSad = 0;
        float eyebrowRightSurprised = 0;
        float eyebrowLeftSurprised = 0;
        float blinkRight = 0;
        float blinkLeft = 0;
        float mouthSmirkRight = 0;
        float mouthSmirkLeft = 0;
        float mouthSulk = 0;
        float mouthSmileOpen = 0;
        float mouthSmile = 0;
        float mouthKiss = 0;
        float mouthOpen = 0;

        // From 0 to 1. A head gets a material of its own for them, so that no other head shows them.
        float materialAngriness = 0;
        float materialTears = 0;
        float materialSmirk = 0;
    };

    static void Describe(Schema<FacialExpression>& schema);

    /// These two do nothing for an expression that is missing.
    static void ApplyExpressionToSkinnedMesh(const AssetPtr<FacialExpression>& expression,
                                             Ref<FigureRenderer> mesh);
    // One missing end is enough to skip the blend: the head keeps its face rather than going to
    // the end that is there.
    static void BlendExpressionsOnSkinnedMesh(const AssetPtr<FacialExpression>& from,
                                              const AssetPtr<FacialExpression>& to, float t,
                                              Ref<FigureRenderer> mesh);

    void ApplyToSkinnedMesh(Ref<FigureRenderer> mesh) const { settings.ApplyToSkinnedMesh(mesh); }

    // These accessors read settings on every call, so a change to it shows in them at once.
    float eyebrowRightAngry() const { return settings.eyebrowRightAngry; }
    float eyebrowLeftAngry() const { return settings.eyebrowLeftAngry; }
    float eyebrowRightSad() const { return settings.eyebrowRightSad; }
    float eyebrowLeftSad() const { return settings.eyebrowLeftSad; }
    float eyebrowRightSurprised() const { return settings.eyebrowRightSurprised; }
    float eyebrowLeftSurprised() const { return settings.eyebrowLeftSurprised; }
    float blinkRight() const { return settings.blinkRight; }
    float blinkLeft() const { return settings.blinkLeft; }
    float mouthSmirkRight() const { return settings.mouthSmirkRight; }
    float mouthSmirkLeft() const { return settings.mouthSmirkLeft; }
    float mouthSulk() const { return settings.mouthSulk; }
    float mouthSmileOpen() const { return settings.mouthSmileOpen; }
    float mouthSmile() const { return settings.mouthSmile; }
    float mouthKiss() const { return settings.mouthKiss; }
    float mouthOpen() const { return settings.mouthOpen; }
    float materialAngriness() const { return settings.materialAngriness; }
    float materialTears() const { return settings.materialTears; }
    float materialSmirk() const { return settings.materialSmirk; }

    // Open to change by whoever holds the asset. A head keeps the numbers already written to it
    // until the expression is applied again.
    Settings settings;
};

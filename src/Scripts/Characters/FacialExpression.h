#pragma once

#include <optional>
#include <string>

#include "Engine/Figures/FigureRenderer.h"
#include "Framework/Prelude.h"

/// A face: all that can change in a head, fixed. Whatever is given a head that is missing, or has too few
/// blend shapes, does nothing.
class FacialExpression : public Asset {
public:
    struct Settings {
        static void Describe(Schema<Settings>& schema);

        static bool IsSkinnedMeshCompatible(Ref<FigureRenderer> mesh);
        static std::optional<Settings> GetSettingsFromSkinnedMesh(Ref<FigureRenderer> mesh);

        /// `t` is held between 0 and 1.
        static Settings Lerp(const Settings& from, const Settings& to, float t);
        static void BlendExpressionSettingsOnSkinnedMesh(const Settings& from, const Settings& to, float t,
                                                         Ref<FigureRenderer> mesh);
        static void ApplyExpressionSettingsToSkinnedMesh(const Settings& settings, Ref<FigureRenderer> mesh);
        void ApplyToSkinnedMesh(Ref<FigureRenderer> mesh) const {
            ApplyExpressionSettingsToSkinnedMesh(*this, mesh);
        }

        std::string ToString() const;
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
    static void BlendExpressionsOnSkinnedMesh(const AssetPtr<FacialExpression>& from,
                                              const AssetPtr<FacialExpression>& to, float t,
                                              Ref<FigureRenderer> mesh);

    void ApplyToSkinnedMesh(Ref<FigureRenderer> mesh) const { settings.ApplyToSkinnedMesh(mesh); }

    Settings settings;
};

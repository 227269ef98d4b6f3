#pragma once

#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Framework/Core/KvoMono.h"
#include "Scripts/MiniGames/LuggageWeight/LuggageWeightMiniGamePreset.h"

namespace LuggageWeight {

/// The scale's dial. Once the bag is on, its needle swings out to the bag's weight along the swing of
/// the bag's class, in scaled time, and stays there.
class WeightGauge : public Kvo::KvoMono {
public:
    /// How the needle swings out for bags of one class.
    struct GaugeMovement {
        static void Describe(Schema<GaugeMovement>& schema);

        LuggageWeightCategory category = LuggageWeightCategory::WeightA;
        AnimationCurve gaugeCurve;  // share of the weight shown, by share of the swing
    };

    static void Describe(Schema<WeightGauge>& schema);

    /// Takes the play's bag and swing duration, then stands still at 0.
    void ResetGauge(const LuggageWeightMiniGamePreset& preset, int weightIndex);
    /// Stops the needle at 0, with the swing of the current bag's class ready.
    void ResetGauge();
    /// From 0, out to the current bag's weight.
    void WeighLuggage();

    /// Throws when no swing is given for the class; the last given counts.
    const AnimationCurve& GetCurveForCategory(LuggageWeightCategory category) const;
    /// Turns the needle to that weight, in gauge units.
    void ShowWeightValue(float weight);

    bool IsSwinging() const { return shouldUpdate; }
    float DisplayedWeight() const { return displayedWeight; }
    const Weight& CurrentWeight() const { return currentWeight; }

    Ref<Transform> gaugeArrow;
    int movingArrowDuration = 1000;  // ms; the preset's replaces it
    std::vector<GaugeMovement> gaugeMovements;
    AnimationCurve weightDistributionCurve;  // the needle's share of the dial, by weight

private:
    void Update() override;

    AnimationCurve movingArrowCurve;
    bool shouldUpdate = false;
    Weight currentWeight;
    int movingArrowTime = 0;  // ms
    float displayedWeight = 0;
};

}  // namespace LuggageWeight

/*
 * Drives the needle of the scale from rest to the weight of one bag. A play first calls ResetGauge
 * with its preset, which picks the bag and the swing time, and then WeighLuggage, which sets
 * shouldUpdate. From then on Update advances the clock, scales the bag's weight by the curve of
 * its class and passes the result to ShowWeightValue, until the time is up.
 */
#include "Scripts/MiniGames/LuggageWeight/WeightGauge.h"

#include <stdexcept>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Time.h"

namespace LuggageWeight {

ENGINE_REGISTER(WeightGauge);

void WeightGauge::GaugeMovement::Describe(Schema<GaugeMovement>& schema) {
    schema.Field("category", &GaugeMovement::category).Field("gaugeCurve", &GaugeMovement::gaugeCurve);
}

void WeightGauge::Describe(Schema<WeightGauge>& schema) {
    schema.Field("gaugeArrow", &WeightGauge::gaugeArrow)
        .Field("movingArrowDuration", &WeightGauge::movingArrowDuration)
        .Field("gaugeMovements", &WeightGauge::gaugeMovements)
        .Field("weightDistributionCurve", &WeightGauge::weightDistributionCurve);
}

void WeightGauge::ResetGauge(const LuggageWeightMiniGamePreset& preset, int weightIndex) {
    // The checked access throws for an index outside the preset's list, before the gauge has
    // changed.
    currentWeight = preset.weight.at(static_cast<std::size_t>(weightIndex));
    movingArrowDuration = preset.movingArrowDuration;
    ResetGauge();
}

void WeightGauge::ResetGauge() {
    shouldUpdate = false;
    movingArrowCurve = GetCurveForCategory(currentWeight.category);
    movingArrowTime = 0;
    displayedWeight = 0;
    ShowWeightValue(0);
}

void WeightGauge::WeighLuggage() {
    ResetGauge();
    shouldUpdate = true;
}

const AnimationCurve& WeightGauge::GetCurveForCategory(LuggageWeightCategory category) const {
    // Searched from the back, so that of two entries for one class the later wins.
    for (auto movement = gaugeMovements.rbegin(); movement != gaugeMovements.rend(); ++movement) {
        if (movement->category == category) return movement->gaugeCurve;
    }
    throw std::runtime_error(
        fmt::format("LuggageWeightCategory '{}' has no associated AnimationCurve.", EnumName(category)));
}

void WeightGauge::ShowWeightValue(float weight) {
    // Clamped so that the needle stays within its half turn whatever the curve gives; a share of
    // 0.25 turns it to 45 degrees, and 1 to -90.
    const float share = glm::clamp(weightDistributionCurve.Evaluate(weight), 0.f, 1.f);
    // Upright at the middle of the dial: a quarter turn to the light end, a quarter to the heavy end.
    if (gaugeArrow)
        gaugeArrow->SetLocalRotation(glm::angleAxis(glm::radians(90 - 180 * share), Axis::forward));
}

void WeightGauge::Update() {
    if (!shouldUpdate) return;
    movingArrowTime += static_cast<int>(Time::Delta() * 1000);
    // A duration of 0 or less counts as a finished swing, which also avoids the division by zero.
    const float swing = movingArrowDuration > 0
                            ? static_cast<float>(movingArrowTime) / static_cast<float>(movingArrowDuration)
                            : 1;
    // A WeightC bag at 0.8 weighs 2.8, so where the curve gives 0.5 the dial shows 1.4.
    displayedWeight = movingArrowCurve.Evaluate(swing) * currentWeight.weight();
    ShowWeightValue(displayedWeight);
    // Tested after drawing, so the last frame evaluates the curve past 1 and the needle rests on
    // what it gives there.
    if (movingArrowTime > movingArrowDuration) shouldUpdate = false;
}

}  // namespace LuggageWeight

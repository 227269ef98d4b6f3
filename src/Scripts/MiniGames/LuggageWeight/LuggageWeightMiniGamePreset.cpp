/*
 * Registers the preset and names what its data can set: each bag's class and its place within the
 * class, then, on top of the inherited fields, the cost of a mistake, the list of bags and the
 * swing time.
 */
#include "Scripts/MiniGames/LuggageWeight/LuggageWeightMiniGamePreset.h"

namespace LuggageWeight {

ENGINE_REGISTER(LuggageWeightMiniGamePreset);

void Weight::Describe(Schema<Weight>& schema) {
    schema.Field("category", &Weight::category).Field("borderProximity", &Weight::borderProximity);
}

void LuggageWeightMiniGamePreset::Describe(Schema<LuggageWeightMiniGamePreset>& schema) {
    schema.Inherit<MiniGamePreset>()
        .Field("timeLostPerMistake", &LuggageWeightMiniGamePreset::timeLostPerMistake)
        .Field("weight", &LuggageWeightMiniGamePreset::weight)
        .Field("movingArrowDuration", &LuggageWeightMiniGamePreset::movingArrowDuration);
}

}  // namespace LuggageWeight

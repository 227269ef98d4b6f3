#pragma once

#include <vector>

#include "Scripts/MiniGames/Framework/MiniGamePreset.h"

namespace LuggageWeight {

/// The classes that the scale sorts bags into, lightest first. A class's value is where it starts on the
/// gauge.
enum class LuggageWeightCategory { WeightA, WeightB, WeightC, WeightD };

/// A bag's weight on the gauge: its class, and how far into the class it lies.
struct Weight {
    static void Describe(Schema<Weight>& schema);

    /// In gauge units: a WeightC bag at 0.8 weighs 2.8.
    float weight() const { return static_cast<float>(category) + borderProximity; }

    LuggageWeightCategory category = LuggageWeightCategory::WeightA;
    float borderProximity = 0;  // share of a class, 0..1
};

/// One difficulty of the weighing game: the bags it may draw, and how slowly the needle settles.
class LuggageWeightMiniGamePreset : public MiniGamePreset {
public:
    static void Describe(Schema<LuggageWeightMiniGamePreset>& schema);

    float timeLostPerMistake = 0.05f;  // share of the game's duration that a wrong class costs
    std::vector<Weight> weight;        // one is drawn for each play
    int movingArrowDuration = 0;       // ms of the needle's swing
};

}  // namespace LuggageWeight

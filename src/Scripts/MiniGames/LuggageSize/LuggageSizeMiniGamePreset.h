#pragma once

#include <vector>

#include "Framework/Maths/MinMaxRange.h"
#include "Scripts/MiniGames/Framework/MiniGamePreset.h"

namespace LuggageSizeMiniGame {

/// One difficulty of the size gauge: how much sticks out of the bag, and how far it leans to begin with.
class LuggageSizeMiniGamePreset : public MiniGamePreset {
public:
    static void Describe(Schema<LuggageSizeMiniGamePreset>& schema);

    int buttonCount = 3;  // things to tidy; fewer than one counts as one
    /// Degrees. One range is drawn for each play, and the starting lean evenly within it.
    std::vector<Kvo::Core::MinMaxRange> rotationRanges;
};

}  // namespace LuggageSizeMiniGame

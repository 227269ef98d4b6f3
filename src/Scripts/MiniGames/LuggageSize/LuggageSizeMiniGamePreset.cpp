/*
 * Registers the size gauge's preset and adds its object count and lean ranges to the fields
 * inherited from MiniGamePreset.
 */
#include "Scripts/MiniGames/LuggageSize/LuggageSizeMiniGamePreset.h"

namespace LuggageSizeMiniGame {

ENGINE_REGISTER(LuggageSizeMiniGamePreset);

void LuggageSizeMiniGamePreset::Describe(Schema<LuggageSizeMiniGamePreset>& schema) {
    schema.Inherit<MiniGamePreset>()
        .Field("buttonCount", &LuggageSizeMiniGamePreset::buttonCount)
        .Field("rotationRanges", &LuggageSizeMiniGamePreset::rotationRanges);
}

}  // namespace LuggageSizeMiniGame

/*
 * Registers the preset asset and describes its difficulty and timing fields to the schema.
 */
#include "Scripts/MiniGames/Framework/MiniGamePreset.h"

ENGINE_REGISTER(MiniGamePreset);

void MiniGamePreset::Describe(Schema<MiniGamePreset>& schema) {
    schema.Field("difficulty", &MiniGamePreset::difficulty)
        .Field("gameDuration", &MiniGamePreset::gameDuration)
        .Field("heartsTimes", &MiniGamePreset::heartsTimes);
}

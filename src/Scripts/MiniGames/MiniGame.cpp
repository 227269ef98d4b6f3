/*
 * Registers the mini-game asset and describes only isChallenge, leaving both scores out of its
 * schema.
 */
#include "Scripts/MiniGames/MiniGame.h"

ENGINE_REGISTER(MiniGame);

void MiniGame::Describe(Schema<MiniGame>& schema) {
    schema.Field("isChallenge", &MiniGame::isChallenge);
}

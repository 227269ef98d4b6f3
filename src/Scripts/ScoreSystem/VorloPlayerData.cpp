/*
 * Offers a data cheat that deletes one level's saved result; pair.result is not read.
 */
#include "Scripts/ScoreSystem/VorloPlayerData.h"

#include "Framework/Cheats/CheatFunction.h"

KVO_CHEAT(VorloPlayerData, DeleteProgress, .category = Kvo::CheatCategory::Data);
void VorloPlayerData::DeleteProgress(const CheatLevelResultAndBalancing& pair) {
    ScoreSystem::ClearLevelData(pair.balancing);
}

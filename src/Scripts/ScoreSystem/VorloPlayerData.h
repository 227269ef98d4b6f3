#pragma once

#include <string_view>

#include "Scripts/ScoreSystem/ScoreSystem.h"

/// The keys under which a profile keeps its currencies.
namespace VorloPlayerData {

inline constexpr std::string_view playerMoneyKeyName = "PlayerMoney";
inline constexpr std::string_view playerDiamondsKeyName = "PlayerDiamonds";

struct CheatLevelResultAndBalancing {
    AssetPtr<LevelBalancing> balancing;
    ScoreSystem::LevelResult result;
};

/// A cheat: forgets the result of that level.
void DeleteProgress(const CheatLevelResultAndBalancing& pair);

}  // namespace VorloPlayerData

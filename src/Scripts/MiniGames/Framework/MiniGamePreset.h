#pragma once

#include <vector>

#include "Framework/Prelude.h"

enum class eMiniGameDifficulty { easy, medium, hard };

/// One difficulty of one mini-game. Each game derives its own, with the fields its stage needs.
class MiniGamePreset : public Asset {
public:
    static void Describe(Schema<MiniGamePreset>& schema);

    eMiniGameDifficulty difficulty = eMiniGameDifficulty::easy;
    int gameDuration = 5000;       // ms of the game's timer
    std::vector<int> heartsTimes;  // ms; a heart is kept while more time than its entry is left. Distinct
};

#pragma once

#include "Framework/Prelude.h"

/// A game of its own that a service or a challenge opens in a window, and that raises the passenger's
/// mood by itself. Its window raises miniGameStarted, miniGameFinished and miniGameClosed with it.
class MiniGame : public Asset {
public:
    static void Describe(Schema<MiniGame>& schema);

    // TODO(minigames): Run(customer, isChallenge), which opens the game's window.

    bool isChallenge = false;  // the level clock keeps flowing while it is open
    int ChallengeScore = 0;    // a challenge's final score, once it has ended
    int FinalScore = 0;        // the hearts the player kept, when miniGameFinished is raised
};

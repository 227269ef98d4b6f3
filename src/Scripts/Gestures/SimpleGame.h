#pragma once

#include <memory>
#include <vector>

#include "Scripts/Gestures/GestureParameters.h"
#include "Scripts/Stations/ResultGame.h"

class ISimpleGameDataProvider;
class SimpleGameRunner;

/// A short game of gestures, played one after another in place, over a station or wherever its host says.
class SimpleGame : public ResultGame {
public:
    static void Describe(Schema<SimpleGame>& schema);

    int GetMaxMoodGain() const override;

    /// Starts a run on an object of its own, which stays until the level is cleared. Static, since the
    /// events name the game by its shared pointer.
    static Ref<SimpleGameRunner> Play(const AssetPtr<SimpleGame>& game,
                                      std::shared_ptr<ISimpleGameDataProvider> provider);

    /// Cheat: finishes every gesture that is open.
    static void FinishSimpleGame();

    int quickActionTime = 4000;  // level ms from the start within which the game is quick
    std::vector<GestureParameters> gesturesParameters;

protected:
    void OnLoaded(const DataNode& source) override;
};

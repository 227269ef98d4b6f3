#pragma once

#include <memory>

#include "Framework/Core/KvoMono.h"

class BaseGesture;
class ISimpleGameDataProvider;
class SimpleGame;

/// Plays one run of a gesture game: pops its gestures one at a time, each when the last completes, and
/// tells the host when the last is done. A gesture closed without completing stops the run where it is.
/// The end sounds once: the game's own sound, or the host's reward for a quick finish.
class SimpleGameRunner : public Kvo::KvoMono {
public:
    void Execute(AssetPtr<SimpleGame> game, std::shared_ptr<ISimpleGameDataProvider> provider);
    void NextGesture();
    void EndGame();

    /// Closes the gesture that is open, and pops no other; the game does not end.
    void Cancel();

    const std::shared_ptr<ISimpleGameDataProvider>& dataProvider() const { return provider; }
    const Ref<BaseGesture>& CurrentGesture() const { return currentGesture; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClearLevel();

    AssetPtr<SimpleGame> simpleGame;
    int current = 0;              // the next gesture
    int quickActionDeadLine = 0;  // level ms
    std::shared_ptr<ISimpleGameDataProvider> provider;
    Ref<BaseGesture> currentGesture;
};

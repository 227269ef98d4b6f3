#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Interface/CanvasGroup.h"
#include "Framework/Localization/TextKey.h"
#include "Framework/PopupManager/PopupBaseWindow.h"
#include "Scripts/MiniGames/Framework/MiniGame.h"
#include "Scripts/MiniGames/Framework/MiniGamePreset.h"

class Customer;
class LevelBalancing;
class MiniGameTopBar_UI;
class MinigameTutorial;
struct TimedAnimation;

/// The frame that every mini-game is played in: a preset chosen for the level, a timer in scaled frame
/// milliseconds drawn as a bar of heart marks, a first-play tutorial that stops the timer, feedback for
/// right and wrong moves, and the score (the heart marks still under the time left), which goes to the
/// passenger's mood or to the challenge.
///
/// A game's flow runs on the states of `gameplayAnimator`, which BaseInit binds to the window; the
/// window's own animator only opens and closes it, and plays "correct" and "incorrect". A window is made
/// afresh for each play.
class MiniGameWindow : public Kvo::PopupBaseWindow {
public:
    /// The presets offered in one level.
    struct LevelPresets {
        static void Describe(Schema<LevelPresets>& schema);

        AssetPtr<LevelBalancing> balancing;
        std::vector<AssetPtr<MiniGamePreset>> presets;
    };

    static void Describe(Schema<MiniGameWindow>& schema);

    using PopupBaseWindow::Close;
    using PopupBaseWindow::Open;
    void Open() override;
    void Close() override;

    /// The class of the game's presets.
    virtual const std::type_info& PresetType() const = 0;

    /// Right after the window was popped: chooses the preset (through BaseInit) and sets the stage up.
    virtual void InitMiniGameWindow(AssetPtr<MiniGame> owner, Ref<Customer> customer) = 0;

    /// Ends the play with its score: the victory state's exit, the time-out and the cheats call it. Only the
    /// first call of a play counts.
    void OnGameFinished();

    /// The victory state's entry calls it: stops the timer. Only the first call of a play counts.
    virtual void OnGameCompleted();
    virtual void OnGameFailed();
    virtual void OnGameCorrect();
    virtual void OnGameCorrect(const Ref<Transform>& vfxPosition, const std::string& vfxName, bool playSound);
    virtual void OnGameIncorrect();

    /// A wrong move that costs that share of the game's duration. The time left stops at 0, so the move never
    /// ends the game by itself: the next frame's tick does.
    void LooseTime(float timeRatio);

    void StopUpdate() { stopUpdate = true; }
    void ResetTimeLeftToGameDuration() { timeLeft = gameDuration; }
    int GetTimeLeft() const { return timeLeft; }
    int GetTimeSpent() const { return timeSpent; }
    const AssetPtr<MiniGame>& GetOwner() const { return owner; }
    eMiniGameDifficulty GetPresetDifficulty() const { return selectedPresetDifficulty; }
    const Ref<Animator>& GameplayAnimator() const { return gameplayAnimator; }
    bool IsTutorialShown() const { return tutoCanvasGroup != nullptr; }

    /// A copy of the passenger, or of a new random one, to stand on the game's stage: no shadow, no outline.
    static Ref<GameObject> CloneCustomer(const Ref<Customer>& customer);
    /// The same, playing the animation, which it may do while the game is open.
    static Ref<GameObject> CloneCustomer(const Ref<Customer>& customer, const TimedAnimation& animation);

    const std::vector<LevelPresets>& getLevelPresets() const { return levelPresets; }
    void setPresets(std::vector<LevelPresets> presets) { levelPresets = std::move(presets); }

    /// Logs an error for each preset of `levelPresets` that is not of the game's own class, since none such
    /// is ever played, and for a window without a first preset to fall back on. The content check runs it
    /// on the window of every game.
    void CheckPresets() const;

    /// Cheat: finishes the mini-game that is open, if any.
    static void FinishMiniGame();

protected:
    /// Chooses a preset of class P and takes the play's timing from it; shows the tutorial if due, and binds
    /// each state behaviour of class S on the gameplay animator to this window as a W.
    template <class P, class S, class W>
    AssetPtr<P> BaseInit(AssetPtr<MiniGame> game, Ref<Customer> customer);
    /// The same, without the tutorial and the states.
    template <class P>
    AssetPtr<P> BaseInit(AssetPtr<MiniGame> game, Ref<Customer> customer);

    /// Shows the tutorial if due. For a game that sets itself up without BaseInit's states.
    void FetchTutorialStatus();

    /// For a set-up that found nothing to play: the play ends with no score as soon as the window is open,
    /// since a first play has no timer to end it.
    void GiveUpOnceOpen() { nothingToPlay = true; }

    /// What finishing does, once per play. A game that adds to it calls this first.
    virtual void FinishPlay();

    /// Keeps the open look that the opening and closing clips would otherwise leave.
    virtual void OverrideAnimatedProperties();
    virtual void UpdateTimeLeft(int ms);

    void OnOpening() override;
    void OnOpened() override;
    void OnClosed() override;

    AssetPtr<MiniGame> owner;
    Ref<Animator> gameplayAnimator;
    bool animatedFeedbacks = false;
    int gameDuration = 0;  // ms
    std::vector<int> heartsTimes;
    Kvo::TextKey tutorialText = "Do this and that!";
    Ref<RectTransform> tutorialPosition;
    Ref<MinigameTutorial> tutorialTemplate;  // none: the game has no tutorial
    bool mouseAndFingerControls = false;     // the tutorial's text has a "_PC" variant
    Ref<Customer> _customer;
    int timeLeft = 0;   // ms
    int timeSpent = 0;  // ms
    Ref<MiniGameTopBar_UI> topBar;
    eMiniGameDifficulty selectedPresetDifficulty = eMiniGameDifficulty::easy;
    Ref<RectTransform> topBarParent;  // none: the window's own rectangle
    Ref<CanvasGroup> tutoCanvasGroup;
    Ref<CanvasGroup> backgroundCanvasGroup;
    std::vector<LevelPresets> levelPresets;
    bool forceOpenProperties = false;
    bool stopUpdate = true;  // until it has opened
    bool completed = false;
    bool finished = false;
    bool nothingToPlay = false;

private:
    template <class P>
    AssetPtr<P> SelectPreset();
    AssetPtr<MiniGamePreset> SelectPreset(bool (*isWanted)(const MiniGamePreset&));
    void TakeOver(AssetPtr<MiniGame> game, Ref<Customer> customer, const MiniGamePreset* preset);
    void OnClearLevel();
    void Update() override;
    void LateUpdate() override;
    void UpdateTopBar();
    void CloseAndReport();
    Routine FillScore();
};

/// Chosen at random among those of the running level, else the first of the first entry.
template <class P>
AssetPtr<P> MiniGameWindow::SelectPreset() {
    if (typeid(P) != PresetType()) throw std::invalid_argument("Wrong preset type requested");
    return std::dynamic_pointer_cast<const P>(SelectPreset(
        [](const MiniGamePreset& preset) { return dynamic_cast<const P*>(&preset) != nullptr; }));
}

template <class P>
AssetPtr<P> MiniGameWindow::BaseInit(AssetPtr<MiniGame> game, Ref<Customer> customer) {
    AssetPtr<P> preset = SelectPreset<P>();
    TakeOver(std::move(game), std::move(customer), preset.get());
    return preset;
}

template <class P, class S, class W>
AssetPtr<P> MiniGameWindow::BaseInit(AssetPtr<MiniGame> game, Ref<Customer> customer) {
    AssetPtr<P> preset = BaseInit<P>(std::move(game), std::move(customer));
    FetchTutorialStatus();
    if (gameplayAnimator) {
        for (S* state : gameplayAnimator->GetBehaviours<S>()) state->SetContext(static_cast<W*>(this));
    }
    return preset;
}

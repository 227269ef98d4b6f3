#pragma once

#include <functional>
#include <vector>

#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Framework/PopupManager/PopupBaseWindow.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"

class EndOfShiftCamera;
class LevelBalancing;
class ScoreBar_UI;

/// What the player sees when a shift is over. Initialize turns the score into stars and saves the level's
/// result at once, so that leaving the game while it shows keeps it; the popup then fills its score bar,
/// lights the stars and sends the player on, to the map or into the level again. The back key does not
/// close it: the player chooses where to go.
class ResultScreenPopup : public Kvo::PopupBaseWindow {
public:
    static void Describe(Schema<ResultScreenPopup>& schema);

    /// Does nothing outside a level.
    virtual void Initialize();

    virtual void OnContinueButtonPressed();
    virtual void OnTryAgainButtonClicked();

    int StarsObtained() const { return starsObtained; }
    int BestPreviousStars() const { return bestPreviousStars; }

protected:
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;

    virtual Routine FillScore();

    /// Stars that this shift earned above the level's best until now.
    int NewStars() const;

    Ref<ScoreBar_UI> scoreBar;
    AssetPtr<LevelBalancing> currentBalancing;
    int playerScore = 0;
    std::vector<std::function<void()>> extraStuffOnClosed;
    int bestPreviousStars = 0;
    Ref<EndOfShiftCamera> endOfShiftCamera;
    int starsObtained = 0;
    Ref<RawImage> heroStage;       // where the camera's film of the heroine shows
    Ref<GameObject> wonBackdrop;   // behind her when the shift earned a star: the celebration
    Ref<GameObject> lostBackdrop;  // behind her when it earned none

private:
    void SaveResult(ScoreSystem::LevelResult result);
};

/// The result of a story shift: money for each star above the level's best, and a diamond for its objective.
class EndOfShiftPopup : public ResultScreenPopup {
public:
    static void Describe(Schema<EndOfShiftPopup>& schema);

    void Initialize() override;

protected:
    void OnOpening() override;
    void OnOpened() override;
    Routine FillScore() override;

private:
    void EnableButtons(bool enabled);

    Ref<GameObject> mouseReward;
    Ref<GameObject> challengeReward;
    Ref<Button> continueButton;
    Ref<Button> restartButton;
};

/// The result of a challenge, which pays a diamond for each star above its best.
class EndOfChallengePopup : public ResultScreenPopup {
public:
    static void Describe(Schema<EndOfChallengePopup>& schema);

    void Initialize() override;
};

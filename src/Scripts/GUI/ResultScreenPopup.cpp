/*
 * Turns a finished shift's score into stars, saves the level's result, pays for what is new and
 * plays the outcome back on a popup. Initialize has to run before the popup opens, because
 * OnOpened and FillScore read the score, stars and level it stores. The subclasses extend
 * Initialize to add money or diamonds to the save; the score bar reads its starting total before
 * that, so on screen it can count up to what is already saved. Closing ends in OnClosed, which
 * runs the actions queued by the continue button.
 */
#include "Scripts/GUI/ResultScreenPopup.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Saves/PlayerData.h"
#include "Framework/Sound/MusicManager.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GUI/EndOfShiftCamera.h"
#include "Scripts/GameBar/ScoreBar_UI.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/ScoreSystem/VorloPlayerData.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::GameEventSystem;
using Kvo::PlayerData;
using Kvo::SFXSingletonPlayer;

namespace {

// Also passes when there was no mouse to show, so the objective's reward keeps its place in time.
constexpr float pauseBetweenRewards = 0.7f;  // s

// Each call adds to the stored total, so a reward must be passed here once per result.
void AddToSaved(std::string_view key, int count) {
    PlayerData::SaveInt(key, PlayerData::LoadInt(key) + count);
}

/// Plays its animation if it has one, else shows its picture at full strength.
void Reveal(const Ref<GameObject>& reward) {
    if (!reward) return;
    if (const auto animator = reward->GetComponent<Animator>()) {
        animator->SetEnabled(true);
    } else if (const auto image = reward->GetComponent<Image>()) {
        image->color = Color::white;
    }
}

}  // namespace

ENGINE_REGISTER(ResultScreenPopup);
ENGINE_REGISTER(EndOfShiftPopup);
ENGINE_REGISTER(EndOfChallengePopup);

void ResultScreenPopup::Describe(Schema<ResultScreenPopup>& schema) {
    schema.Inherit<PopupBaseWindow>()
        .Field("scoreBar", &ResultScreenPopup::scoreBar)
        .Field("heroStage", &ResultScreenPopup::heroStage)
        .Field("wonBackdrop", &ResultScreenPopup::wonBackdrop)
        .Field("lostBackdrop", &ResultScreenPopup::lostBackdrop)
        .Method("OnContinueButtonPressed", &ResultScreenPopup::OnContinueButtonPressed)
        .Method("OnTryAgainButtonClicked", &ResultScreenPopup::OnTryAgainButtonClicked);
}

void ResultScreenPopup::Initialize() {
    const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
    // An early return leaves currentBalancing null, which is what the subclasses test before they
    // pay anything.
    if (!scheduler) return;
    // Customers that are switched off are included, so none stays behind the popup.
    for (const Ref<Customer>& customer : FindObjectsOfType<Customer>(Inactive::Include))
        Destroy(customer->GetGameObject());

    const Ref<ScoreSystem> score = ScoreSystem::Instance();
    playerScore = score->GetScore();
    currentBalancing = scheduler->CurrentLevel();
    // Must come before the subclasses pay their rewards: the bar loads the saved money here as the
    // total its counter starts from.
    if (scoreBar) scoreBar->InitWithBalancing(currentBalancing);

    // The last threshold met decides, so starScore must be in rising order. With thresholds 100,
    // 200 and 300, a score of 250 meets the first two and gives 2 stars; a score equal to a
    // threshold earns its star.
    starsObtained = 0;
    const std::vector<int>& thresholds = currentBalancing->starScore;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (playerScore >= thresholds[i]) starsObtained = static_cast<int>(i) + 1;
    }

    if (wonBackdrop) wonBackdrop->SetActive(starsObtained > 0);
    if (lostBackdrop) lostBackdrop->SetActive(starsObtained == 0);

    // A level with no saved result starts from a default one, so the merging below works the same
    // for a first play and a replay.
    ScoreSystem::LevelResult result =
        ScoreSystem::GetLevelResult(currentBalancing).value_or(ScoreSystem::LevelResult());
    // Has to be read before the new stars are merged into result, or NewStars and the bar would
    // find nothing new.
    bestPreviousStars = result.starsReached;

    const GameParameters& tuning = GameParameters::Get();
    if (const auto music = Kvo::MusicManager::Instance())
        music->Play(starsObtained == 0 ? tuning.dayEndFailedMusic : tuning.dayEndSuccessMusic, true);
    // Raised before SaveResult, so a listener that loads the level's saved result still gets the
    // old one.
    if (starsObtained > 0 && bestPreviousStars == 0)
        GameEventSystem::Events().levelCompletedForTheFirstTime.Invoke(currentBalancing);
    if (scoreBar) scoreBar->SetPreviousBestStars(bestPreviousStars);

    // What the map has shown stays as it was: the map compares it with the new result to reveal the news.
    result.bestScore = std::max(playerScore, result.bestScore);
    // The best of each value is kept on its own: a replay with fewer stars lowers nothing, and a
    // mouse or an objective once found or completed stays so. With 3 stars saved and 1 earned now,
    // 3 is written back.
    result.starsReached = std::max(starsObtained, result.starsReached);
    result.mouseFound = result.mouseFound || score->HasFoundMouse();
    result.objectiveCompleted = result.objectiveCompleted || score->HasCompletedObjective();
    SaveResult(result);
}

void ResultScreenPopup::SaveResult(ScoreSystem::LevelResult result) {
    ScoreSystem::SaveLevelResult(currentBalancing, result);
    // Raised after the save, so listeners can load the merged result.
    GameEventSystem::Events().onResultScreen.Invoke(currentBalancing);
}

// Zero or negative when the shift did no better than before, for example 1 star against a best of
// 3 gives -2. Callers pay only when it is above zero.
int ResultScreenPopup::NewStars() const {
    return ScoreSystem::Instance()->GetStarsReached() - bestPreviousStars;
}

void ResultScreenPopup::OnOpened() {
    endOfShiftCamera = FindObjectOfType<EndOfShiftCamera>();
    if (endOfShiftCamera) {
        // The camera films into the popup's own picture; without a heroStage the character is
        // still shown and animated.
        if (heroStage) endOfShiftCamera->FilmInto(*heroStage);
        endOfShiftCamera->ShowCharacter(true);
        endOfShiftCamera->SetCharacterAnimator(starsObtained);
    } else {
        Log::Error("Could not find an EndOfShiftCamera");
    }
    // May pass null, which the bar accepts: it tests the camera before telling it that the result
    // is finished.
    if (scoreBar) scoreBar->SetEndOfShiftCamera(endOfShiftCamera);
    // FillScore is virtual, so a subclass's version with its extra rewards starts here. It runs on
    // its own while the popup already takes input.
    StartRoutine(FillScore());
    PopupBaseWindow::OnOpened();
}

Routine ResultScreenPopup::FillScore() {
    // Waits until the bar has filled and its stars have lit, so the voice comes after the last
    // star.
    if (scoreBar) co_await scoreBar->FillWithAnimation(playerScore, true);
    co_await WaitForSeconds(pauseBetweenRewards);
    const GameParameters& tuning = GameParameters::Get();
    // The list starts at one star: 2 stars play entry 1. With no star, or more stars than recorded
    // voices, nothing is spoken.
    if (starsObtained > 0 && starsObtained <= std::ssize(tuning.resultVoices))
        SFXSingletonPlayer::StaticPlay(tuning.resultVoices[starsObtained - 1], audioMixerGroup);
}

void ResultScreenPopup::OnContinueButtonPressed() {
    // A second press during the closing would queue the action below again and send the player on
    // twice.
    if (IsAskedToClose()) return;
    if (const auto player = SFXSingletonPlayer::Instance()) player->StopAll();
    if (const auto music = Kvo::MusicManager::Instance()) music->Stop(true);
    // Queued rather than run, so the next screen starts only once this popup has closed. The stars
    // are looked up at that moment, not when the button is pressed.
    extraStuffOnClosed.emplace_back([] {
        Kvo::EventHolder& events = GameEventSystem::Events();
        if (ScoreSystem::Instance()->GetStarsReached() > 0) {
            events.endOfShiftContinuePressed.Invoke();
        } else {
            events.outroFinished.Invoke();  // no outro: straight back to the map
        }
    });
    Close();
}

void ResultScreenPopup::OnTryAgainButtonClicked() {
    if (IsAskedToClose()) return;
    // The restart is handed to Close as a callback instead of being called while the popup is
    // still up.
    Close(LevelScheduler::RestartLevel);
}

// The character is hidden as the closing begins, before the base class goes on with it.
void ResultScreenPopup::OnClosing() {
    if (endOfShiftCamera) endOfShiftCamera->ShowCharacter(false);
    PopupBaseWindow::OnClosing();
}

void ResultScreenPopup::OnClosed() {
    PopupBaseWindow::OnClosed();
    // The list is emptied before the actions run, so an action that queues another, or closes this
    // popup again, cannot make the same ones run twice.
    for (const auto& action : std::exchange(extraStuffOnClosed, {})) action();
}

void EndOfShiftPopup::Describe(Schema<EndOfShiftPopup>& schema) {
    schema.Inherit<ResultScreenPopup>()
        .Field("mouseReward", &EndOfShiftPopup::mouseReward)
        .Field("challengeReward", &EndOfShiftPopup::challengeReward)
        .Field("continueButton", &EndOfShiftPopup::continueButton)
        .Field("restartButton", &EndOfShiftPopup::restartButton);
}

void EndOfShiftPopup::Initialize() {
    ResultScreenPopup::Initialize();
    if (!currentBalancing) return;
    if (ScoreSystem::Instance()->HasCompletedObjective())
        AddToSaved(VorloPlayerData::playerDiamondsKeyName, 1);
    // Only stars above the old best are paid: with a best of 1, 3 stars and 50 for each, 100 is
    // added. Repeating the same result pays no money.
    if (const int stars = NewStars(); stars > 0)
        AddToSaved(VorloPlayerData::playerMoneyKeyName,
                   stars * GameParameters::Get().moneyForEachStarReached);
}

void EndOfShiftPopup::EnableButtons(bool enabled) {
    for (const Ref<Button>& button : {restartButton, continueButton}) {
        if (button) button->SetEnabled(enabled);
    }
}

// The buttons stay off while the popup opens, so it cannot be left before OnOpened has started the
// score routine.
void EndOfShiftPopup::OnOpening() {
    EnableButtons(false);
    ResultScreenPopup::OnOpening();
}

void EndOfShiftPopup::OnOpened() {
    // The buttons come back before the bar fills, so the player need not wait for the rewards to
    // be shown.
    EnableButtons(true);
    ResultScreenPopup::OnOpened();
}

// Runs the common sequence to its end, then shows the mouse and, after a pause, the objective.
// This is display only: Initialize has already saved both.
Routine EndOfShiftPopup::FillScore() {
    co_await ResultScreenPopup::FillScore();
    const GameParameters& tuning = GameParameters::Get();
    const Ref<ScoreSystem> score = ScoreSystem::Instance();
    if (score->HasFoundMouse()) {
        Reveal(mouseReward);
        SFXSingletonPlayer::StaticPlay(tuning.mousePopsSFX, tuning.resultScreenAMG);
    }
    co_await WaitForSeconds(pauseBetweenRewards);
    if (score->HasCompletedObjective()) {
        Reveal(challengeReward);
        SFXSingletonPlayer::StaticPlay(tuning.resultObjectiveReached, tuning.resultScreenAMG);
    }
}

void EndOfChallengePopup::Describe(Schema<EndOfChallengePopup>& schema) {
    schema.Inherit<ResultScreenPopup>();
}

void EndOfChallengePopup::Initialize() {
    ResultScreenPopup::Initialize();
    if (!currentBalancing) return;
    // With a best of 1 and 3 stars now, 2 diamonds are added.
    if (const int stars = NewStars(); stars > 0) AddToSaved(VorloPlayerData::playerDiamondsKeyName, stars);
}

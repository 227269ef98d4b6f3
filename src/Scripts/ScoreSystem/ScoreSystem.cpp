/*
 * Turns game events into points for the running level. Init subscribes at once and reads the
 * tuning a frame later; from then on the handlers pass their points to IncreaseScore, which raises
 * scoreChanged. A levelLoaded event clears the score and both flags, so nothing carries over from
 * one level to the next. Stars are not stored here but worked out from the score on request.
 */
#include "Scripts/ScoreSystem/ScoreSystem.h"

#include <algorithm>

#include "Framework/Cheats/CheatFunction.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/MiniGames/Framework/MiniGame.h"
#include "Scripts/Objectives/BaseObjective.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::CheatCategory;
using Kvo::GameEventSystem;

ENGINE_REGISTER(ScoreSystem);
KVO_CHEAT(ScoreSystem, IncreaseScoreBy100, .category = CheatCategory::InGame);
KVO_CHEAT(ScoreSystem, IncreaseScoreBy, .category = CheatCategory::InGame);
KVO_CHEAT(ScoreSystem, CompleteObjective, .category = CheatCategory::InGame);

Routine ScoreSystem::Init() {
    Listen();
    // Reading the tuning loads the game's parameters and much that they name: the first screen is
    // shown before that, and the first level still finds them loaded.
    co_await NextFrame();
    Reinitialize();
}

void ScoreSystem::Listen() {
    // Holds the function, not its result: the parameters are fetched when an event needs them, so
    // subscribing doesn't load them.
    const auto tuning = GameParameters::Get;
    auto events = GameEventSystem::Context(this);
    // The lambda reads the member when the event comes, and so sees the value that Reinitialize
    // has set by then.
    events->quickAssignHeartReachedScore.AddListener([this] { IncreaseScore(quickAssignPoints); });
    events->checkoutHeartReachedScore.AddListener([this] { IncreaseScore(heartPoints); });
    events->checkoutComboEvent.AddListener(
        [=, this](int combo) { IncreaseScore(tuning().ScoreForCheckoutCombo(combo)); });
    events->productServed.AddListener(this, &ScoreSystem::OnProductServed);
    events->customerSwap.AddListener([=, this] { IncreaseScore(tuning().swapCustomersPoints); });
    events->mouseFound.AddListener(this, &ScoreSystem::OnMouseFound);
    events->moleFound.AddListener([=, this] { IncreaseScore(tuning().scoreForFindingMole); });
    events->objectiveProgress.AddListener(
        [this](Ref<BaseObjective> objective) { IncreaseScore(objective->scoreForProgress); });
    events->objectiveEnded.AddListener(this, &ScoreSystem::OnObjectiveEnded);
    events->miniGameFinished.AddListener([=, this](const AssetPtr<MiniGame>& game) {
        // The cast drops the fraction: a score of 151 at a factor of 0.5 adds 75.
        IncreaseScore(
            static_cast<int>(static_cast<float>(game->ChallengeScore) * tuning().challengeScoreFactor));
    });
    events->levelLoaded.AddListener(this, &ScoreSystem::Reinitialize);
}

void ScoreSystem::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ScoreSystem::OnProductServed(const IntAndCustomer& served) {
    // A chain starts to pay at its second service; a combo of 1 adds nothing.
    if (served.serviceChainCombo > 1)
        IncreaseScore(GameParameters::Get().ScoreForServiceChainCombo(served.serviceChainCombo));
}

void ScoreSystem::OnObjectiveEnded(Ref<BaseObjective> objective) {
    // A failed objective gives no points and leaves the flag as it was, so an earlier success
    // still counts.
    if (!objective->IsSuccessfull) return;
    IncreaseScore(objective->scoreForObjective);
    hasCompletedObjective = true;
}

void ScoreSystem::OnMouseFound() {
    IncreaseScore(GameParameters::Get().scoreForFindingMouse);
    hasFoundMouse = true;
}

// Sets the score directly, without raising scoreChanged.
void ScoreSystem::Reinitialize() {
    quickAssignPoints = GameParameters::Get().quickAssignPoints;
    heartPoints = GameParameters::Get().heartPoints;
    currentScore = 0;
    hasFoundMouse = false;
    hasCompletedObjective = false;
}

void ScoreSystem::IncreaseScore(int value) {
    // With this check the score can't fall between two calls of Reinitialize.
    if (value <= 0) return;
    currentScore += value;
    GameEventSystem::Events().scoreChanged.Invoke(GetScore());
}

// The index of the first threshold above the score is the number of stars, so starScore has to be
// in ascending order. With 1000, 2000 and 3000, a score of 2000 gives 2, since meeting a threshold
// is enough. If none is above the score, the end of the list gives them all.
int ScoreSystem::GetStarsReached() const {
    const AssetPtr<LevelBalancing> level = LevelScheduler::RunningLevel();
    if (!level) return 0;
    const auto missed =
        std::ranges::find_if(level->starScore, [&](int score) { return score > currentScore; });
    return static_cast<int>(missed - level->starScore.begin());
}

// Splits off three digits at a time: 1234567 becomes ScoreToString(1234), "1,234", followed by
// ",567". The padding keeps zeros, so 1005 reads "1,005".
std::string ScoreSystem::ScoreToString(int score) {
    return score < 1000 ? std::to_string(score)
                        : fmt::format("{},{:03}", ScoreToString(score / 1000), score % 1000);
}

/*
 * Launches mini-games and keeps the flag that decides whether their tutorial is due. A launch
 * announces the game, pops its window, resets the challenge data on the asset and then hands the
 * game and the passenger to the window's InitMiniGameWindow. The cheats launch a game without a
 * passenger or set the flag again, and the luggage cheat also fills a field of the popped window
 * before its set-up runs.
 */
#include "Scripts/MiniGames/Framework/MiniGame.h"

#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Cheats/CheatMessages.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/MiniGames/Framework/MiniGameWindow.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(MiniGame);
ENGINE_REGISTER(MiniGameCheatList);

void MiniGame::Describe(Schema<MiniGame>& schema) {
    schema.Field("window", &MiniGame::window);
}

int MiniGame::GetMaxMoodGain() const {
    return GameParameters::Get().maxMoodGainForMiniGame;
}

bool MiniGame::Tutorial() const {
    // The key comes from the asset's name, so a game named "Scan" uses "TUTORIAL_Scan", and
    // renaming the asset makes it look up another flag.
    if (!_tutorial) _tutorial.emplace(tutorialKey(), true);
    return _tutorial->Value();
}

void MiniGame::SetTutorial(bool shown) const {
    if (!_tutorial) _tutorial.emplace(tutorialKey(), true);
    _tutorial->SetValue(shown);
}

void MiniGame::Run(const AssetPtr<MiniGame>& game, Ref<Customer> customer, bool challenge) {
    GameEventSystem::Events().aboutToOpenMinigame.Invoke(game);
    const Ref<MiniGameWindow> popped = Kvo::PopupManager::PopWindow(game->window, true);
    // Set before InitMiniGameWindow, so that the set-up already sees which kind of play this is.
    // FinalScore is not touched here; FinishPlay writes it.
    game->isChallenge = challenge;
    game->ChallengeScore = 0;
    if (popped) popped->InitMiniGameWindow(game, std::move(customer));
}

void MiniGame::CheatLaunchMinigame(AssetPtr<MiniGame> game) {
    if (game) Run(game, nullptr, false);
}

void MiniGame::ResetMinigameTutorial(AssetPtr<MiniGame> game) {
    if (game) game->SetTutorial(true);
}

void MiniGame::LuggageMinigame(AssetPtr<MiniGame> game, AssetPtr<Luggage> luggage) {
    if (!game || !game->window) return;
    try {
        // Asked of the template before anything is raised, so that a game without the field leaves the
        // pause and the tips as they were.
        const TypeInfo& type = TypeInfo::Of(*game->window);
        const FieldInfo* field = type.FindField("cheatLuggage");
        // The luggage is written through `setWhole`, so a field that lacks it is treated like a
        // missing one.
        if (!field || !field->setWhole) {
            Kvo::CheatMessages::Display("Game " + game->Name() + " has no cheat luggage");
            return;
        }
        GameEventSystem::Events().aboutToOpenMinigame.Invoke(game);
        const Ref<MiniGameWindow> popped = Kvo::PopupManager::PopWindow(game->window, true);
        if (!popped) return;
        // Written between the popping and InitMiniGameWindow, so that the set-up can already read
        // the luggage.
        field->setWhole(WholeObject(*popped), std::any(std::move(luggage)));
        game->isChallenge = false;
        // Or the score system would count an old challenge's score again.
        game->ChallengeScore = 0;
        popped->InitMiniGameWindow(game, nullptr);
        GameEventSystem::Events().miniGameStarted.Invoke(game);
    } catch (const std::exception& error) {
        // A set-up that throws, as TakeOver does without a usable preset, ends in the log and not
        // in the caller of the cheat.
        Log::Error("{}", error.what());
    }
}

KVO_CHEAT(MiniGame, CheatLaunchMinigame, .category = Kvo::CheatCategory::InGame, .autoClose = true);
KVO_CHEAT(MiniGame, ResetMinigameTutorial, .category = Kvo::CheatCategory::InGame);
KVO_CHEAT(MiniGame, LuggageMinigame, .category = Kvo::CheatCategory::InGame, .autoClose = true);

void MiniGameCheatList::Describe(Schema<MiniGameCheatList>& schema) {
    schema.Field("games", &MiniGameCheatList::games);
}

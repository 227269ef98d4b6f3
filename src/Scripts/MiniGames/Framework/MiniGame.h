#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Core/AssetSingleton.h"
#include "Framework/Saves/ProfileVariable.h"
#include "Scripts/Stations/ResultGame.h"

class Luggage;
class MiniGameWindow;

/// A full-screen game, played in its window. The asset's name is the game's identity.
///
/// A play's outcome is kept on the asset itself, for the listeners of the events that report it:
/// `isChallenge`, `FinalScore` and `ChallengeScore` are overwritten by the next launch.
class MiniGame : public ResultGame {
public:
    static void Describe(Schema<MiniGame>& schema);

    int GetMaxMoodGain() const override;
    const Ref<MiniGameWindow>& GetWindow() const { return window; }

    std::string tutorialKey() const { return "TUTORIAL_" + Name(); }

    /// Whether the tutorial overlay is still to be shown: until the first close with it shown.
    bool Tutorial() const;
    void SetTutorial(bool shown) const;

    /// Opens the game's window for that passenger, or for none; a challenge has none. Static, since the
    /// events name the game by its shared pointer.
    static void Run(const AssetPtr<MiniGame>& game, Ref<Customer> customer, bool challenge);

    // Cheats.
    static void CheatLaunchMinigame(AssetPtr<MiniGame> game);
    static void ResetMinigameTutorial(AssetPtr<MiniGame> game);
    static void LuggageMinigame(AssetPtr<MiniGame> game, AssetPtr<Luggage> luggage);

    mutable bool isChallenge = false;
    mutable int FinalScore = 0;      // hearts kept in the last play
    mutable int ChallengeScore = 0;  // the same, in a challenge; 0 from every launch

private:
    Ref<MiniGameWindow> window;
    mutable std::optional<Kvo::PlayerData::ProfileBool> _tutorial;  // made on first use
};

/// The games that the debug menu offers.
class MiniGameCheatList : public Kvo::AssetSingleton<MiniGameCheatList> {
public:
    static constexpr Kvo::ScriptableSingletonFolderAttribute storedIn{"Parameters"};

    static void Describe(Schema<MiniGameCheatList>& schema);

    std::vector<AssetPtr<MiniGame>> games;
};

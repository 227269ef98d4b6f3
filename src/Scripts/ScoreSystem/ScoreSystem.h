#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Core/Singleton.h"
#include "Framework/Saves/SavedRecord.h"

class BaseObjective;
class LevelBalancing;
class Location;
struct IntAndCustomer;

/// Adds up the running level's score from the game's events. Its static side keeps the selected profile's
/// result for each level, and the stars and diamonds that follow from those.
class ScoreSystem : public Kvo::AutoSingleton<ScoreSystem> {
public:
    /// The best that the player has done in a level, and how much of that the world map has shown.
    struct LevelResult {
        std::vector<Kvo::SavedField> SavedFields();

        int bestScore = 0;
        int starsReached = 0;
        int starsPreviouslyReached = 0;
        bool mouseFound = false;
        bool mouseDisplayedOnMap = false;
        bool objectiveCompleted = false;
        bool objectiveDisplayedOnMap = false;
    };

    /// Does nothing unless the value is above 0.
    void IncreaseScore(int value);
    int GetScore() const { return currentScore; }
    int GetStarsReached() const;
    bool HasFoundMouse() const { return hasFoundMouse; }
    bool HasCompletedObjective() const { return hasCompletedObjective; }
    void Reinitialize();

    /// "999", "1,000".
    static std::string ScoreToString(int score);

    static std::string KeyForLocationAndBalancing(const Location& location, const LevelBalancing& balancing);
    static bool HasLevelResult(const AssetPtr<LevelBalancing>& balancing);
    static std::optional<LevelResult> GetLevelResult(const AssetPtr<LevelBalancing>& balancing);
    static std::optional<LevelResult> GetLevelResultForKey(std::string_view key);

    /// Also recalculates the totals. Throws if no location lists the level.
    static void SaveLevelResult(const AssetPtr<LevelBalancing>& balancing, const LevelResult& result);
    static void SaveLevelResult(std::string_view key, const LevelResult& result);

    /// Leaves the totals as they are.
    static void ClearLevelData(const AssetPtr<LevelBalancing>& balancing);

    /// A story level gives its stars, and a diamond for its objective; a challenge, a diamond for each star.
    static void RecalculateTotalStars();
    static int GetTotalStars();
    static int GetTotalDiamonds();
    static int GetDiamondsSpent();
    static int GetAvailableDiamonds() { return GetTotalDiamonds() - GetDiamondsSpent(); }

    /// Returns all that has been spent. It is for the caller to see that there are enough.
    static int SpendDiamonds(int count);

    // Cheats.
    static void IncreaseScoreBy100() { IncreaseScoreBy(100); }
    static void IncreaseScoreBy(int value) { Instance()->IncreaseScore(value); }
    static void CompleteObjective() { Instance()->hasCompletedObjective = true; }
    static void CheatAdd10Diamonds();

private:
    Routine Init() override;
    void OnDestroy() override;
    void Listen();

    void OnProductServed(const IntAndCustomer& served);
    void OnMouseFound();
    void OnObjectiveEnded(Ref<BaseObjective> objective);

    int quickAssignPoints = 0;  // for each heart, like the next
    int heartPoints = 0;
    int currentScore = 0;
    bool hasFoundMouse = false;
    bool hasCompletedObjective = false;
};

/*
 * Keeps level results in the player's saved data and derives the star and diamond totals from
 * them. A level is found by a key made of its location's name and its own, so one without a
 * location can't be stored. Saving a result writes it first and then adds up the totals again from
 * the manifest's levels. Diamonds earned and diamonds spent are two separate sums, and a write to
 * either raises diamondsCountChanged.
 */
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Saves/PlayerData.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"

using Kvo::PlayerData;

namespace {

constexpr std::string_view totalStarsKey = "TotalStars";
constexpr std::string_view totalDiamondsKey = "TotalDiamonds";
constexpr std::string_view diamondsSpentKey = "DiamondsSpent";

/// None for a level that no location lists.
std::optional<std::string> KeyOf(const AssetPtr<LevelBalancing>& balancing) {
    if (!balancing || !balancing->location()) return std::nullopt;
    return ScoreSystem::KeyForLocationAndBalancing(*balancing->location(), *balancing);
}

// Both diamond sums are written through here, because the number available depends on the two of
// them.
void SaveDiamonds(std::string_view key, int count) {
    PlayerData::SaveInt(key, count);
    Kvo::GameEventSystem::Events().diamondsCountChanged.Invoke();
}

}  // namespace

// The pointers lead into this very object, so the list must not outlive it.
std::vector<Kvo::SavedField> ScoreSystem::LevelResult::SavedFields() {
    return {{"bestScore", &bestScore},
            {"starsReached", &starsReached},
            {"starsPreviouslyReached", &starsPreviouslyReached},
            {"mouseFound", &mouseFound},
            {"mouseDisplayedOnMap", &mouseDisplayedOnMap},
            {"objectiveCompleted", &objectiveCompleted},
            {"objectiveDisplayedOnMap", &objectiveDisplayedOnMap}};
}

std::string ScoreSystem::KeyForLocationAndBalancing(const Location& location,
                                                    const LevelBalancing& balancing) {
    // A location "Rome" and a level "Level3" give "Rome_Level3_result". Renaming either one cuts
    // the level off from results already saved.
    return fmt::format("{}_{}_result", location.Name(), balancing.Name());
}

bool ScoreSystem::HasLevelResult(const AssetPtr<LevelBalancing>& balancing) {
    const auto key = KeyOf(balancing);
    return key && PlayerData::HasKey(*key);
}

std::optional<ScoreSystem::LevelResult> ScoreSystem::GetLevelResult(
    const AssetPtr<LevelBalancing>& balancing) {
    const auto key = KeyOf(balancing);
    return key ? GetLevelResultForKey(*key) : std::nullopt;
}

std::optional<ScoreSystem::LevelResult> ScoreSystem::GetLevelResultForKey(std::string_view key) {
    // None, rather than a result full of zeros, tells the caller that nothing was saved for the
    // level.
    if (!PlayerData::HasKey(key)) return std::nullopt;
    return PlayerData::LoadObject(key, LevelResult());
}

void ScoreSystem::SaveLevelResult(const AssetPtr<LevelBalancing>& balancing, const LevelResult& result) {
    // Checked apart from the key, since KeyOf gives none for an empty reference too and the
    // message below needs the name.
    if (!balancing) throw EmptyRefError();
    const auto key = KeyOf(balancing);
    if (!key) throw std::invalid_argument("balancing " + balancing->Name() + " is in no location !");
    SaveLevelResult(*key, result);
}

void ScoreSystem::SaveLevelResult(std::string_view key, const LevelResult& result) {
    PlayerData::SaveObject(key, result);
    // Has to follow the save, as the totals are computed from what PlayerData holds.
    RecalculateTotalStars();
}

void ScoreSystem::ClearLevelData(const AssetPtr<LevelBalancing>& balancing) {
    if (const auto key = KeyOf(balancing)) PlayerData::Delete(*key);
}

// Starts from zero, so repeated calls don't count a level twice. A story level with 3 stars and
// its objective, plus a challenge with 2 stars, give 3 stars and 1 + 2 = 3 diamonds.
void ScoreSystem::RecalculateTotalStars() {
    int stars = 0;
    int diamonds = 0;
    for (const AssetPtr<LevelBalancing>& level : LevelsManifest::Get().GetLevels()) {
        // A level without a saved result counts as zeros.
        const LevelResult result = GetLevelResult(level).value_or(LevelResult());
        if (level->isChallenge) {
            diamonds += result.starsReached;
        } else {
            stars += result.starsReached;
            if (result.objectiveCompleted) ++diamonds;
        }
    }
    PlayerData::SaveInt(totalStarsKey, stars);
    // Written only on a change, so that diamondsCountChanged isn't raised for nothing.
    if (diamonds != GetTotalDiamonds()) SaveDiamonds(totalDiamondsKey, diamonds);
}

int ScoreSystem::GetTotalStars() {
    return PlayerData::LoadInt(totalStarsKey);
}

int ScoreSystem::GetTotalDiamonds() {
    return PlayerData::LoadInt(totalDiamondsKey);
}

int ScoreSystem::GetDiamondsSpent() {
    return PlayerData::LoadInt(diamondsSpentKey);
}

// Raises the spent sum and leaves the earned one alone: with 12 earned and 5 spent, spending 3
// returns 8 and leaves 4 available.
int ScoreSystem::SpendDiamonds(int count) {
    const int spent = GetDiamondsSpent() + count;
    SaveDiamonds(diamondsSpentKey, spent);
    return spent;
}

KVO_CHEAT(ScoreSystem, CheatAdd10Diamonds, .category = Kvo::CheatCategory::Data);
void ScoreSystem::CheatAdd10Diamonds() {
    // Lasts until the next RecalculateTotalStars, which puts the sum from the results in its
    // place.
    SaveDiamonds(totalDiamondsKey, GetTotalDiamonds() + 10);
}

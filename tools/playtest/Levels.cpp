/*
 * Takes a game to a level, lets a player act in it, and reports the outcome as JSON. EnterLevel
 * launches if necessary and waits out the loading, Play alternates the player's action with a step
 * until the level is over, and RunLevel joins the two and gathers the figures. Progress is judged
 * by the event counts and the loading state of the game's EventWatch. Time limits are counted in
 * frames, so they are game time and do not depend on the speed of the machine.
 */
#include "Levels.h"

#include <cmath>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "FloorChecks.h"
#include "Framework/PopupManager/PopupList.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Saves/PlayerData.h"
#include "Players/Player.h"
#include "ProductCheck.h"
#include "Scripts/Characters/Customer/CustomerParameters.h"
#include "Scripts/Levels/GameStart.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/Objectives/BaseObjective.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Scripts/Shift/LevelScheduler.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int longestLoadSeconds = 30;
constexpr int longestOvertimeSeconds = 600;  // mini-games, stories, and the passengers who are left

std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    for (const auto& level : LevelsManifest::Get().GetLevels()) names.push_back(level->Name());
    return names;
}

void AwaitLoading(Game& game) {
    for (int frame = 0; game.Events().IsLoading(); ++frame) {
        // 30 * 60 allows 1800 frames of waiting before it gives up.
        if (frame == longestLoadSeconds * Game::framesPerSecond)
            throw std::runtime_error("the loading screen does not close");
        game.Step();
    }
}

/// The game decides where to begin in its second frame, so this comes in time.
void LaunchPastIntro(Game& game) {
    game.Launch();
    // Only saves without a profile get one, so a player's existing profiles are left as they are.
    if (Kvo::PlayerData::ProfilesCount() == 0) Kvo::PlayerData::CreateProfile(0, "Tilda");
    Kvo::PlayerData::SaveInt(GameStart::PLAYED_INTRO_KEY, 1);
}

/// The result screen has opened, and saved the result. A game without one ends where the shift does.
bool IsLevelOver(const Game& game) {
    const bool hasResultScreen =
        Kvo::PopupManager::popupList() && Kvo::PopupManager::popupList()->endOfShiftPopup;
    // The counts restart when a level is loaded, so the end of an earlier level does not end this
    // one.
    return game.Events().Count(hasResultScreen ? "onResultScreen" : "levelFinished") > 0;
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Linux reports ru_maxrss in kilobytes. It is the peak of the whole process so far, loading
// included, not of the level alone.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Reads live scene objects, so it has to run before the game quits.
void AddOutcome(Json& report, const Game& game, const LevelBalancing& level) {
    const auto* timetable = level.customerOrderList();
    report["score"] = ScoreSystem::Instance()->GetScore();
    report["stars"] = ScoreSystem::Instance()->GetStarsReached();
    report["starScore"] = level.starScore;
    report["customers"] = timetable ? timetable->size() : 0;
    report["checkedOut"] = game.Events().Count("customerCheckout");
    report["levelMs"] = LevelScheduler::levelTime();
    report["mouseFound"] = ScoreSystem::Instance()->HasFoundMouse();
    // How each objective of the level came out; one still running when the shift ended was not met.
    for (const Ref<BaseObjective>& objective : FindObjectsOfType<BaseObjective>()) {
        report["objectives"][objective->Name()] = !objective->IsFinished     ? "unfinished"
                                                  : objective->IsSuccessfull ? "completed"
                                                                             : "failed";
    }
}

void AddCosts(Json& report, const Game& game) {
    const Game::Costs& costs = game.costs;
    report["logicMsMean"] = Rounded(costs.logic.Mean());
    report["logicMsP99"] = Rounded(costs.logic.Percentile(99));
    report["peakRssMb"] = std::lround(PeakMegabytes());
    // Without drawn frames the drawing figures are left out, rather than reported as 0.
    if (costs.drawing.Count() == 0) return;
    report["firstFrameMs"] = Rounded(game.firstFrameMs.value_or(0));
    report["drawMsP50"] = Rounded(costs.drawing.Percentile(50));
    report["drawMsP99"] = Rounded(costs.drawing.Percentile(99));
    report["drawCallsMax"] = costs.mostDrawCalls;
}

}  // namespace

std::vector<std::string> LevelNames(const std::filesystem::path& data) {
    // The catalogue can only be read with an engine running, so one is started for this call. The
    // names are copied into strings, which outlive it.
    const Runtime runtime({.dataFolders = {data}});
    return LevelNames();
}

double EnterLevel(Game& game, const std::string& name) {
    if (!game.IsLaunched()) LaunchPastIntro(game);
    const AssetPtr<LevelBalancing> level = LevelsManifest::Get().GetLevelByName(name);
    if (!level) throw std::runtime_error(UnknownName("level", name, LevelNames()));
    // The launch has a loading screen of its own, which must have closed before the level is
    // started. In a game that is past it, this returns at once.
    AwaitLoading(game);

    // Drops the cost of the launch and of whatever was played before, so that only this level's
    // loading is summed.
    game.costs = {};
    LevelsManifest::StartLevel(level);
    // This relies on StartLevel having raised the request for the loading screen by now; otherwise
    // IsLoading() would still be false and the wait would end at once.
    AwaitLoading(game);
    // Hands back the logic time of the load and leaves the costs empty, so what is measured next
    // is play alone.
    return std::exchange(game.costs, {}).logic.Total();
}

void CheckLevels(const Options& options) {
    if (!std::filesystem::exists(options.data / "LevelsManifest.yaml")) return;
    Game game(options);
    // The names are read once, before the first launch, so the short-lived runtime in LevelNames
    // is gone when the game starts its own.
    for (const std::string& name : LevelNames(options.data)) {
        EnterLevel(game, name);
        CheckFloor(*LevelScheduler::RunningLevel());
        CheckRequestedProducts(*LevelScheduler::RunningLevel());
        game.Quit();  // each level is checked in a game of its own, so none sees what another left behind
    }
}

void Play(Game& game, const std::string& playerName, std::optional<float> seconds) {
    const std::unique_ptr<Player> player = MakePlayer(playerName, game.Seed());
    const AssetPtr<LevelBalancing> level = LevelScheduler::RunningLevel();
    if (!level) throw std::runtime_error("no level is running");

    // serviceDuration is in ms: a shift of 180000 gives 180 + 600 = 780 seconds, or 46800 frames.
    const float limit = seconds.value_or(level->serviceDuration / 1000 + longestOvertimeSeconds);
    for (long left = std::lround(limit * Game::framesPerSecond); left > 0 && !IsLevelOver(game); --left) {
        // The player acts before the step, so the frame that follows can already respond.
        player->Act();
        game.Step();
    }
    // Running out of a given time is a normal end; only without one is it a failure. The level is
    // asked again because the last step may have ended it.
    if (!seconds && !IsLevelOver(game)) throw std::runtime_error("the level does not end");
}

void PrintResults(Game& game) {
    game.Launch();
    // Loading must be over as well, since a screen that has closed once may have been requested
    // again.
    for (int frame = 0; game.Events().Count("loadingScreenClosed") == 0 || game.Events().IsLoading();
         ++frame) {
        if (frame == longestLoadSeconds * Game::framesPerSecond)
            throw std::runtime_error("the game does not reach its first screen");
        game.Step();
    }
    // Starting from an object prints {} when no level has a result, where an unset value would
    // print null.
    Json results = Json::object();
    for (const auto& level : LevelsManifest::Get().GetLevels()) {
        if (const auto result = ScoreSystem::GetLevelResult(level))
            results[level->Name()] = {{"bestScore", result->bestScore}, {"stars", result->starsReached}};
    }
    game.Quit();
    fmt::print("{}\n", results.dump());
}

void RunLevel(Game& game, const std::string& name, const std::string& player, const ErrorWatch& watch) {
    // The report starts out as unfinished, and the flag is set only after both entering and
    // playing have returned without throwing. The keys keep this order in the output.
    Json report = {{"level", name}, {"finished", false}};
    double loadMs = 0;
    try {
        loadMs = EnterLevel(game, name);
        Play(game, player);
        report["finished"] = true;
    } catch (const std::exception& failure) {
        // Logged as an error, so the failure shows in the error count below, and the report is
        // still printed.
        Log::Error("{}", failure.what());
    }

    // If entering failed before any level was running, the outcome is left out.
    if (const auto level = LevelScheduler::RunningLevel()) AddOutcome(report, game, *level);
    // After a successful entry these are the frames of play. If the loading failed, the costs were
    // not emptied, and they are the frames spent waiting.
    report["frames"] = game.costs.logic.Count();
    game.Quit();  // what goes wrong on the way out counts too, and must not come after the last line
    report["errors"] = watch.Errors();
    report["warnings"] = watch.Warnings();
    report["loadMs"] = Rounded(loadMs);
    AddCosts(report, game);
    fmt::print("{}\n", report.dump());
}

}  // namespace Playtest

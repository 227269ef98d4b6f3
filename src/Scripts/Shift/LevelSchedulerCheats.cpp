/*
 * Gives testers cheats to skip the intro or shop, restart the level or end it early. The two
 * toggles live in global state, and PlayCurrentLevel asks LDSkipShop before it opens the shop.
 * Ending a level stops its routine and then performs the routine's last steps by hand.
 */
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Cheats/CheatMessages.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::CheatCategory;

namespace {

// Global, so a choice outlasts the scheduler of a single level. Both start as false, which shows
// intro and shop.
struct Toggles {
    bool skipIntro = false;
    bool skipShop = false;
};

std::string ToggleLabel(const std::string& name, bool skipped) {
    return name + (skipped ? Kvo::InRed("(Skip)") : Kvo::InGreen("(Show)"));
}

}  // namespace

KVO_CHEAT(LevelScheduler, ToggleIntros, .CustomMenuDisplay = LevelScheduler::SkipIntroMenu);
void LevelScheduler::ToggleIntros() {
    Global<Toggles>().skipIntro = !LDSkipIntro();
}

bool LevelScheduler::LDSkipIntro() {
    return Global<Toggles>().skipIntro;
}

std::string LevelScheduler::SkipIntroMenu() {
    return ToggleLabel("Toggle Intro", LDSkipIntro());
}

KVO_CHEAT(LevelScheduler, ToggleShop, .CustomMenuDisplay = LevelScheduler::SkipShopMenu);
void LevelScheduler::ToggleShop() {
    Global<Toggles>().skipShop = !LDSkipShop();
}

bool LevelScheduler::LDSkipShop() {
    return Global<Toggles>().skipShop;
}

std::string LevelScheduler::SkipShopMenu() {
    return ToggleLabel("Toggle Shop", LDSkipShop());
}

KVO_CHEAT(LevelScheduler, Restart, .category = CheatCategory::InGame, .autoClose = true,
          .CustomMenuDisplay = LevelScheduler::GetCurrentLevel);
void LevelScheduler::Restart() {
    // CheckInstance is true when there is no scheduler, so this leaves when nothing can be
    // restarted.
    if (CheckInstance()) return;
    if (!RunningLevel()) return Kvo::CheatMessages::Append(Kvo::InRed("No level started"));
    Kvo::CheatMessages::Append(Kvo::InBlue("Restart " + RunningLevel()->Name()));
    RestartLevel();
}

std::string LevelScheduler::GetCurrentLevel() {
    return RunningLevel() ? fmt::format("Restart ({})", RunningLevel()->Name()) : Kvo::InRed("(no level)");
}

KVO_CHEAT(LevelScheduler, FinishLevel, .category = CheatCategory::InGame, .autoClose = true);
void LevelScheduler::FinishLevel() {
    if (CheckInstance()) return;
    // Once stopped, the routine no longer raises levelFinished or opens the popup, so both are
    // done here.
    Instance()->Stop();
    Kvo::GameEventSystem::Events().levelFinished.Invoke();
    Instance()->OpenResultPopup();
}

KVO_CHEAT(LevelScheduler, FinishLevelWith3Stars, .category = CheatCategory::InGame, .autoClose = true);
void LevelScheduler::FinishLevelWith3Stars() {
    const AssetPtr<LevelBalancing> level = RunningLevel();
    // Adds to the score rather than setting it: with a last threshold of 3000, a score of 500
    // becomes 3600. The points go in before FinishLevel, so that the result includes them.
    if (level && !level->starScore.empty()) ScoreSystem::IncreaseScoreBy(level->starScore.back() + 100);
    FinishLevel();
}

void LevelScheduler::DebugState(std::string text) {
    // Logged first, because the move below gives the text away.
    Log::Write(LogType::Info, text);
    debugState = std::move(text);
}

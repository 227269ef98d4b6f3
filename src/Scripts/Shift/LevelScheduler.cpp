/*
 * Drives a level from levelReady to its result popup, and advances the clock that the shift is
 * timed by. One routine closes the loading screen, offers the shop, plays the shift and opens the
 * popup; the shift releases customers as the clock reaches their times. Update moves that clock
 * only while the shift runs and no cut-scene or ordinary mini-game holds it, which it learns from
 * flags set by event handlers. The levelLoaded event must come before levelReady, since the
 * routine relies on currentLevel.
 */
#include "Scripts/Shift/LevelScheduler.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/EventSystem/WaitForEvent.h"
#include "Framework/PopupManager/BasePopupDialog.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Sound/MusicManager.h"
#include "Scripts/Application/CameraGroup.h"
#include "Scripts/Characters/Customer/CustomerParameters.h"
#include "Scripts/GUI/ResultScreenPopup.h"
#include "Scripts/GUI/VorloPointerManager.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Levels/GameStart.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/MiniGames/Framework/MiniGame.h"
#include "Scripts/Shift/PauseManager.h"
#include "Scripts/Shift/WaitForAllClientExited.h"
#include "Scripts/WorldMap/WorldMap_UI.h"

using Kvo::GameEventSystem;

namespace {

// Kept outside the scheduler, so the static clock functions also work when no scheduler exists.
struct LevelClock {
    int time = 0;
    bool flows = false;
};

}  // namespace

ENGINE_REGISTER(LevelScheduler);

int LevelScheduler::levelTime() {
    return Global<LevelClock>().time;
}

void LevelScheduler::SetLevelTime(int time) {
    Global<LevelClock>().time = time;
}

float LevelScheduler::floatLevelDeltaTime() {
    return Global<LevelClock>().flows ? Time::Delta() : 0;
}

void LevelScheduler::Awake() {
    Singleton::Awake();
    SetLevelTime(0);
    auto events = GameEventSystem::Context(this);
    events->levelReady.AddListener(this, &LevelScheduler::OnLevelReady);
    events->levelLoaded.AddListener(this, &LevelScheduler::OnLevelLoaded);
}

void LevelScheduler::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->miniGameStarted.AddListener(this, &LevelScheduler::OnMiniGameStarted);
    events->miniGameFinished.AddListener(this, &LevelScheduler::OnMiniGameFinished);
    events->introStarted.AddListener(this, &LevelScheduler::OnCinematicStarted);
    events->outroStarted.AddListener(this, &LevelScheduler::OnCinematicStarted);
    events->tellStoryStarted.AddListener(this, &LevelScheduler::OnCinematicStarted);
    events->introFinished.AddListener(this, &LevelScheduler::OnCinematicFinished);
    events->tellStoryFinished.AddListener(this, &LevelScheduler::OnCinematicFinished);
    events->outroFinished.AddListener(this, &LevelScheduler::OnOutroFinished);
}

void LevelScheduler::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void LevelScheduler::Update() {
    // _isInMinigame is followed only once IsInMinigame has shown that it is set.
    const bool flows = gameStarted && (!IsInMinigame() || _isInMinigame->isChallenge) && !_isPlayingCine;
    Global<LevelClock>().flows = flows;
    if (flows) SetFloatLevelTime(floatLevelTime() + Time::Delta() * 1000);
}

// The pointer block changes before the wait and the flag after it, so the clock keeps its state
// for the rest of the frame.
Routine LevelScheduler::SetPlayingCinematic(bool playing) {
    Kvo::PointerManager::Block(VorloPointerManager::Cinematic, playing);
    co_await EndOfFrame();
    _isPlayingCine = playing;
}

void LevelScheduler::OnLevelReady(const LevelComposition& level) {
    playRoutine = StartRoutine(PlayCurrentLevel(level));
}

// Takes the level by value: the routine outlives the call that starts it, and a reference could
// dangle after the first wait.
Routine LevelScheduler::PlayCurrentLevel(LevelComposition level) {
    Kvo::EventHolder& events = GameEventSystem::Events();
    WorldMap_UI::SetLastSelectedLevel(level.balancing);
    stopped = false;
    // TODO(ads): await the ad service's Progress. Unless it then reads NotUsingAds or AdPlayed, load the
    // world map and end here; for an error first await WarnAboutAdsProblem (alternative for NotLoadedYet,
    // CapReached and NoFill). AdSkipped goes to the map without a word.
    // TODO(shop): Shop::LoadAndApplyLocationPurchases, with the name of the level's location.
    co_await NextFrame();

    // TODO(cinematics): unless LDSkipIntro, if a CinematicsHolder has an intro, raise cinematicRequested and
    // await introFinished instead.
    events.requestCloseLoadingScreen.Invoke();
    // The game's intro has no shop, shift or result, so the routine ends here.
    if (currentLevel->isGameIntro) {
        events.endOfShiftContinuePressed.Invoke();
        co_return;
    }

    if (level.showShop() && !LDSkipShop()) {
        // Created before the shop opens, so that a shoppingFinished raised straight away is not
        // missed.
        Kvo::WaitForEvent shopping(events.shoppingFinished, this);
        StartShop();
        co_await shopping;
    }

    // Set up before the shift, because the challenge may finish while PlayShift is still running.
    // It is awaited only for a challenge level.
    Kvo::WaitForEvent challenge(events.challengeFinished, this);
    co_await PlayShift(level);
    events.levelFinished.Invoke();
    co_await WaitForDurationInLevel(GameParameters::Get().delayBeforeEndOfShiftPopup);
    if (level.challengeLevel()) co_await challenge;
    OpenResultPopup();
}

/// From the first bar of the music until the last passenger has left.
Routine LevelScheduler::PlayShift(LevelComposition level) {
    Kvo::EventHolder& events = GameEventSystem::Events();
    const auto* timetable = level.balancing->customerOrderList();
    // A level without a timetable plays with no customers, and still lasts its full duration.
    const auto customers = timetable ? *timetable : std::vector<CustomerParameters>();
    Kvo::MusicManager::Instance()->FadeIn(Location::GetCurrentLocation()->locationMusic);
    co_await EndOfFrame();

    gameStarted = true;
    // Resets the time to 0 and flows to false, so floatLevelDeltaTime gives 0 until the next
    // Update.
    Global<LevelClock>() = {};
    // Raised ahead of startOfShift and the first customer, since NavmeshGround rebuilds the
    // walkable ground on it.
    events.locationLayoutModified.Invoke();
    events.startOfShift.Invoke(level);
    if (const auto pointer = Kvo::PointerManager::Instance()) pointer->UnBlockAll();
    // GetLevelProgressPercentage divides by this; until now it holds its initial 1.
    floatLevelDuration = static_cast<float>(level.balancing->serviceDuration);
    // Made from the whole list before the first customer is sent out, and awaited only at the end.
    const auto allClientsExited = WaitForAllClientExited::Create(customers);

    for (const CustomerParameters& customer : customers) {
        // Times count from the start of the shift, not from the previous customer. With 5000
        // followed by 3000, the second goes out right after the first, at 5000.
        co_await WaitForLevelTime(customer.time);
        (customer.IsPersistant() ? events.findPersistentCustomer : events.spawnCustomer).Invoke(customer);
    }
    co_await WaitForLevelTime(level.balancing->serviceDuration);
    events.endOfShift.Invoke();
    co_await allClientsExited;
}

// Reached at the end of the level's routine and from the FinishLevel cheat. Without a popup list,
// nothing opens.
void LevelScheduler::OpenResultPopup() {
    const auto list = Kvo::PopupManager::popupList();
    if (!list) return;
    const auto popup = Kvo::PopupManager::PopWindow(
        (currentLevel->isChallenge ? list->endOfChallengePopup : list->endOfShiftPopup)
            .As<ResultScreenPopup>());
    if (popup) popup->Initialize();
}

// While a warning is already open, a further call waits for that one and its own choice of text
// has no effect.
Routine LevelScheduler::WarnAboutAdsProblem(bool alternative) {
    if (!errorDialog) {
        const GameParameters& texts = GameParameters::Get();
        errorDialog = Kvo::PopupManager::PopWindow(Kvo::PopupManager::popupList()->dialogPopup);
        errorDialog->Init(
            [dialog = errorDialog](int) { dialog->Close(); },
            alternative ? texts.adsNetworkErrorAlternativeTitle : texts.adsNetworkErrorTitle,
            alternative ? texts.adsNetworkErrorAlternativeMessage : texts.adsNetworkErrorMessage,
            {errorDialog->ok});
    }
    while (errorDialog) co_await NextFrame();
}

void LevelScheduler::StartShop() {
    GameEventSystem::Events().openShop.Invoke();
}

// The game's intro hands over to GameStart, and any other case, even without a current level,
// returns to the world map. Either way the scheduler ends its routines and destroys its own
// object, so it can't be used for another level.
void LevelScheduler::OnOutroFinished() {
    OnCinematicFinished();
    if (currentLevel && currentLevel->isGameIntro) {
        GameEventSystem::Events().gameIntroFinished.Invoke();
        GameStart::Instance()->OnGameIntroSkippedOrFinished();
    } else {
        GameEventSystem::Events().requestOpenLoadingScreenImmediate.Invoke();
        LevelsManifest::LoadWorldMap();
    }
    StopAllRoutines();
    Destroy(GetGameObject());
}

// Ends the level's routine alone. gameStarted stays as it was, so Update can still advance the
// clock.
void LevelScheduler::Stop() {
    stopped = true;
    playRoutine.Stop();
}

void LevelScheduler::StopCurrentLevel() {
    const Ref<LevelScheduler> scheduler = Instance();
    if (!scheduler) return;
    Kvo::EventHolder& events = GameEventSystem::Events();
    events.requestOpenLoadingScreen.Invoke();
    if (const auto cameras = FindObjectOfType<CameraGroup>()) cameras->SetMaskColor(Color::black);
    // The routine stops before onClearLevel is raised, so that it sends no more customers into a
    // level being cleared.
    scheduler->Stop();
    PauseManager::SetIsPaused(false);
    events.onClearLevel.Invoke();
    Kvo::MusicManager::Instance()->Stop(true);
    events.levelLeft.Invoke();
}

// Needs a scheduler, which the Restart cheat checks for beforehand.
void LevelScheduler::RestartLevel() {
    LevelsManifest::StartLevel(Instance()->CurrentLevel());
}

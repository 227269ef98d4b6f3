/*
 * Decides at launch between the intro and the first location, and carries out changes of level in
 * two steps. StartLevel only stores the request and asks for the loading screen;
 * OnLoadingScreenOpened then takes the request and starts the routine that loads it. Two saved
 * keys, for an intro started and an intro played, steer where the player goes.
 */
#include "Scripts/Levels/GameStart.h"

#include "Engine/Platform/Device.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Saves/PlayerData.h"
#include "Scripts/GUI/VorloPointerManager.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"

using Kvo::GameEventSystem;
using Kvo::PlayerData;

ENGINE_REGISTER(GameStart);

void GameStart::Describe(Schema<GameStart>& schema) {
    schema.Field("introBalancing", &GameStart::introBalancing)
        .Field("firstGameplayLevel", &GameStart::firstGameplayLevel);
}

void GameStart::Awake() {
    AutoSingleton::Awake();
    // Loading runs as a routine of this component, so its object has to survive the change of
    // scenes.
    KeepAcrossLoads(GetGameObject());
    // TODO(cheats): hide the cheat menu, which creates its manager.
    GameEventSystem::Events().loadingScreenOpened.AddListener(this, &GameStart::OnLoadingScreenOpened, this);
}

Routine GameStart::Init() {
    ScoreSystem::Instance();  // it has to be listening by the time the first level loads
    co_await NextFrame();

    if (PlayerData::ProfilesCount() == 0) PlayerData::CreateProfile(0, "Tilda");
    // Having started the intro is enough: a player who quit halfway through it goes to the first
    // location at the next launch.
    if (PlayerData::HasKey(STARTED_INTRO_KEY) || PlayerData::HasKey(PLAYED_INTRO_KEY)) {
        LevelsManifest::LoadFirstLocation();
    } else {
        PlayGameIntro("launch");
    }
    Device::Get().keepAwake = false;
    // TODO(achievements): create the tracker.
}

// The request is stored before the event is raised, so a listener that runs within Invoke already
// finds it.
void GameStart::StartLevel(AssetPtr<Location> location, int levelIndex) {
    locationToStart = std::move(location);
    startLevelIndex = levelIndex;
    startedLocation = nullptr;
    GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
}

void GameStart::OnLoadingScreenOpened() {
    if (!locationToStart) return;
    // Taking the request out makes it run once; a later opening of the screen without a new
    // request does nothing.
    startedLocation = std::exchange(locationToStart, nullptr);
    StartRoutine(startLevelIndex < 0 ? Location::StartLocation(startedLocation)
                                     : Location::StartLevel(startedLocation, startLevelIndex));
}

void GameStart::PlayGameIntro(const std::string& from) {
    PlayerData::SaveInt(STARTED_INTRO_KEY, 1);
    Kvo::PopupManager::ToggleLoadingThingy(true);
    GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
    if (introBalancing) LevelsManifest::StartLevel(introBalancing);
    GameEventSystem::Events().gameIntroStarted.Invoke(from);
    // Without an intro level its end follows directly, but only after the listeners have heard of
    // its start.
    if (!introBalancing) OnGameIntroSkippedOrFinished();
}

void GameStart::OnGameIntroSkippedOrFinished() {
    GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
    Kvo::PointerManager::Block(VorloPointerManager::Cinematic, false);
    // Tested before the key is saved below; the other way round, a first-time player would land on
    // the world map instead of in the first gameplay level.
    if (PlayerData::HasKey(PLAYED_INTRO_KEY)) return LevelsManifest::LoadWorldMap();
    PlayerData::SaveInt(PLAYED_INTRO_KEY, 1);
    LevelsManifest::StartLevel(firstGameplayLevel);
}

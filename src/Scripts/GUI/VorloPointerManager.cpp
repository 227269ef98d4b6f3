/*
 * Adds the game's own reasons for blocking the pointer to the base manager and ties the loading
 * one to events.
 */
#include "Scripts/GUI/VorloPointerManager.h"

#include "Framework/EventSystem/GameEventSystem.h"

ENGINE_REGISTER(VorloPointerManager);

void VorloPointerManager::Awake() {
    PointerManager::Awake();
    auto events = Kvo::GameEventSystem::Context(this);
    // Blocking already at the end of the level covers the time before a loading screen is
    // requested.
    events->levelFinished.AddListener(this, &VorloPointerManager::BlockForLoading);
    events->requestOpenLoadingScreen.AddListener(this, &VorloPointerManager::BlockForLoading);
    events->requestCloseLoadingScreen.AddListener(this, &VorloPointerManager::UnblockForLoading);
}

// A new value in eVorloBlockedBy needs its own entry here to appear in the list.
std::string VorloPointerManager::GetBlockerList() const {
    return PointerManager::GetBlockerList() + NameIfBlockedBy(Shop, " Shop") +
           NameIfBlockedBy(Cinematic, " Cinematic") + NameIfBlockedBy(Loading, " Loading") +
           NameIfBlockedBy(Challenge, " Challenge") + NameIfBlockedBy(Tips, " Tips");
}

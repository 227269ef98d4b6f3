/*
 * Keeps one shared player in a global slot and passes the static calls on to it. Instance fills an
 * empty slot by searching the scene, or else by making an object, and Awake fills it when a player
 * wakes by itself. The static calls go through WhilePlaying, so a late sound can't bring a new
 * player to life during quitting.
 */
#include "Framework/Sound/SFXSingletonPlayer.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Search.h"

namespace Kvo {
namespace {

struct Shared {
    Ref<SFXSingletonPlayer> player;
};

/// None once the game has begun to quit, even if a player is left.
Ref<SFXSingletonPlayer> WhilePlaying() {
    return Application::IsQuitting() ? nullptr : SFXSingletonPlayer::Instance();
}

}  // namespace

ENGINE_REGISTER(SFXSingletonPlayer);

Ref<SFXSingletonPlayer> SFXSingletonPlayer::Instance() {
    Ref<SFXSingletonPlayer>& player = Global<Shared>().player;
    if (!player) player = FindObjectOfType<SFXSingletonPlayer>();
    if (!player && !Application::IsQuitting())
        player = GameObject::Create("SFXSingletonPlayer").AddComponent<SFXSingletonPlayer>();
    return player;
}

bool SFXSingletonPlayer::HasInstance() {
    // Looks only at the slot: asking neither searches nor makes a player.
    return static_cast<bool>(Global<Shared>().player);
}

void SFXSingletonPlayer::Awake() {
    Ref<SFXSingletonPlayer>& player = Global<Shared>().player;
    // The first to arrive takes the slot. A later one is logged, but neither replaces the first
    // nor is destroyed here.
    if (!player) player = this;
    if (player != this) Log::Error("{}: Multiple instances of SFXSingletonPlayer!", GetGameObject().Path());
}

void SFXSingletonPlayer::StaticPlay(const AssetPtr<SFX>& sfx, const AudioMixerGroup& group) {
    if (const auto player = WhilePlaying()) player->Play(sfx, group);
}

void SFXSingletonPlayer::StaticPlayNoOverlap(const AssetPtr<SFX>& sfx, const AudioMixerGroup& group) {
    if (const auto player = WhilePlaying()) player->PlayNoOverlap(sfx, group);
}

void SFXSingletonPlayer::StaticStop(const AssetPtr<SFX>& sfx) {
    if (const auto player = WhilePlaying()) player->Stop(sfx);
}

}  // namespace Kvo

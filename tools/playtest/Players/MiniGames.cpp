#include "MiniGames.h"

#include <map>
#include <typeindex>

#include "Engine/Scene/Search.h"
#include "Scripts/MiniGames/Framework/MiniGameWindow.h"

namespace Playtest {
namespace {

/// Filled before main, and only read afterwards.
std::map<std::type_index, MiniGamePlay>& Teachings() {
    static std::map<std::type_index, MiniGamePlay> teachings;
    return teachings;
}

}  // namespace

bool TeachMiniGame(const std::type_info& window, MiniGamePlay play) {
    Teachings()[window] = play;
    return true;
}

bool PlayMiniGame(Hand& hand, Knack& knack) {
    const Ref<MiniGameWindow> window = Engine::FindObjectOfType<MiniGameWindow>();
    if (!window) return false;
    const MiniGameWindow& open = *window;
    const auto taught = Teachings().find(typeid(open));
    if (knack.window != window) {
        knack.window = window;
        knack.framesLooked = 0;
    }
    // It takes no input while it opens, nor while it closes.
    if (taught != Teachings().end() && !window->IsOpening() && !window->IsAskedToClose() &&
        knack.framesLooked++ >= knack.looksFrames)
        taught->second(*window, hand, knack);
    return true;
}

}  // namespace Playtest

#include "Monkey.h"

#include "../Game.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/Search.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/MiniGames/Framework/MiniGameWindow.h"
#include "Scripts/Shift/LevelScheduler.h"

namespace Playtest {
namespace {

constexpr int leastGapMs = 100;
constexpr int mostGapMs = 900;
constexpr int longestDragMs = 600;
// How long it fools about in a mini-game before its successor plays the game out.
constexpr int miniGamePatienceMs = 5000;

}  // namespace

bool Monkey::ShiftTimeIsUp() const {
    const AssetPtr<LevelBalancing> level = LevelScheduler::RunningLevel();
    return !level || LevelScheduler::levelTime() >= level->serviceDuration;
}

void Monkey::Act() {
    if (handedOver) return successor->Act();
    // A mini-game stops the shift's clock, and on a first play it has neither a timer nor a back key: only
    // winning it ends it.
    framesInMiniGame = FindObjectOfType<MiniGameWindow>() ? framesInMiniGame + 1 : 0;
    if (framesInMiniGame > miniGamePatienceMs * Game::framesPerSecond / 1000 && hand.IsFree(0))
        return successor->Act();
    hand.Tick();
    if (!hand.IsFree(gap)) return;
    gap = std::uniform_int_distribution(leastGapMs, mostGapMs)(random) * Game::framesPerSecond / 1000;

    // Inside a mini-game there is nothing that leaves the level. Elsewhere, Escape closes what is open; a
    // tap inside it might leave the level.
    if (framesInMiniGame > 0) return Fool();
    if (Hand::APopupIsOpen()) return hand.Press(Key::Escape);
    if (ShiftTimeIsUp()) {
        handedOver = true;
        return successor->Act();
    }
    Fool();
}

void Monkey::Fool() {
    const int choice = std::uniform_int_distribution(0, 9)(random);
    if (choice < 3) {
        hand.Tap(AnyPoint());
    } else if (choice < 6) {
        // Half the taps land on something, as a child's would, or the floor would hardly notice them.
        std::vector<Ref<Kvo::Pointable>> things = FindObjectsOfType<Kvo::Pointable>();
        if (things.empty() ||
            !hand.Tap(*things[std::uniform_int_distribution<std::size_t>(0, things.size() - 1)(random)]))
            hand.Tap(AnyPoint());
    } else if (choice < 9) {
        const int frames =
            std::uniform_int_distribution(1, longestDragMs * Game::framesPerSecond / 1000)(random);
        hand.Drag(AnyPoint(), AnyPoint(), frames);
    } else {
        hand.Press(Key::Escape);
    }
}

Vector2 Monkey::AnyPoint() {
    const Vector2 size(Screen::Size());
    return {std::uniform_real_distribution(0.f, size.x)(random),
            std::uniform_real_distribution(0.f, size.y)(random)};
}

}  // namespace Playtest

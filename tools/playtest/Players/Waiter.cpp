#include "Waiter.h"

#include "../Game.h"
#include "Gestures.h"
#include "Scripts/Characters/Hero/Hero.h"

namespace Playtest {

// An expert taps ahead of the heroine, as fast as a person can tap with aim. A casual player looks up
// after a second or two, and waits for the heroine to be done before giving her more to do; in a
// mini-game it takes in the window first, moves at half the pace, and misses one move in five.
const Waiter::Pace Waiter::expert{.leastGapMs = 150,
                                  .mostGapMs = 300,
                                  .leastReactionMs = 150,
                                  .mostReactionMs = 400,
                                  .heroineActionsAhead = 6,
                                  .findsMice = true,
                                  .fumblesInTen = 0,
                                  .miniGameLooksMs = 0,
                                  .miniGameSlowness = 1,
                                  .miniGameMissesInTen = 0};
const Waiter::Pace Waiter::casual{.leastGapMs = 400,
                                  .mostGapMs = 800,
                                  .leastReactionMs = 1000,
                                  .mostReactionMs = 2000,
                                  .heroineActionsAhead = 0,
                                  .findsMice = false,
                                  .fumblesInTen = 2,
                                  .miniGameLooksMs = 600,
                                  .miniGameSlowness = 2,
                                  .miniGameMissesInTen = 2};

int Waiter::Frames(int leastMs, int mostMs) {
    const int ms = std::uniform_int_distribution(leastMs, mostMs)(random);
    return ms * Game::framesPerSecond / 1000;
}

bool Waiter::MaySendHeroine() const {
    const Ref<Hero> hero = Hero::Instance();
    return hero && hero->StateQueueCount() <= pace.heroineActionsAhead;
}

Waiter::Waiter(Pace pace, std::uint32_t seed)
    : pace(pace),
      random(seed),
      knack{.looksFrames = pace.miniGameLooksMs * Game::framesPerSecond / 1000,
            .slowness = pace.miniGameSlowness,
            .missesInTen = pace.miniGameMissesInTen,
            .random = &random} {}

void Waiter::Act() {
    hand.Tick();
    if (PlayMiniGame(hand, knack) || DrawGestures()) return;
    if (!Hand::FloorTakesTaps() || Hand::APopupIsOpen() || !hand.IsFree(gap)) return;
    if (chore) return TapNext();
    if (pace.findsMice && mice.Tap(hand, pace.leastReactionMs * Game::framesPerSecond / 1000)) {
        gap = Frames(pace.leastGapMs, pace.mostGapMs);
        return;
    }

    std::optional<Chore> best = PickChore();
    if (!best) {
        reacting = false;
    } else if (!std::exchange(reacting, true)) {
        gap = hand.FramesSinceGesture() + Frames(pace.leastReactionMs, pace.mostReactionMs);
    } else {
        // What was seen a moment ago may be gone; this is what is there now.
        reacting = false;
        chore = std::move(best);
        nextTap = 0;
        TapNext();
    }
}

std::optional<Chore> Waiter::PickChore() const {
    // One thing at a time: the casual player leaves the floor alone while the heroine is at work.
    if (pace.heroineActionsAhead == 0 && !MaySendHeroine()) return std::nullopt;
    for (Chore& candidate : ChoresOnTheFloor(pace.heroineActionsAhead > 0)) {
        if (!candidate.forHeroine || MaySendHeroine()) return std::move(candidate);
    }
    return std::nullopt;
}

bool Waiter::DrawGestures() {
    if (!DrawGesture(hand, nextStroke, strokeGap)) return false;
    if (hand.FramesSinceGesture() > 0) return true;
    // A stroke has begun. After a fumble the player takes a moment to see what went wrong.
    strokeGap = nextStroke == Stroke::Wrong ? Frames(pace.leastReactionMs / 2, pace.leastReactionMs) : 12;
    const bool fumble =
        pace.fumblesInTen > 0 && std::uniform_int_distribution(1, 10)(random) <= pace.fumblesInTen;
    nextStroke = fumble ? Stroke::Wrong : Stroke::Right;
    return true;
}

void Waiter::TapNext() {
    const std::vector<Vector2> points = chore->taps[nextTap]();
    const bool tapped = !points.empty();
    if (tapped) hand.Tap(points.front());
    gap = Frames(pace.leastGapMs, pace.mostGapMs);
    if (!tapped || ++nextTap == chore->taps.size()) chore.reset();
}

}  // namespace Playtest

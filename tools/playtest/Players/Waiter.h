#pragma once

#include <optional>
#include <random>

#include "Chores.h"
#include "Gestures.h"
#include "Hand.h"
#include "MiniGames.h"
#include "Mouse.h"
#include "Player.h"

namespace Playtest {

/// A player who does the chores of the floor, most urgent first, at a pace of its own: the expert and the
/// casual player differ only in that.
class Waiter : public Player {
public:
    struct Pace {
        int leastGapMs;       // between two taps
        int mostGapMs;        // a tap comes at a random time between these
        int leastReactionMs;  // before the first tap of a chore
        int mostReactionMs;
        int heroineActionsAhead;  // her queue may be this long when she is sent on; 0: only once she is idle
        bool findsMice;           // taps the hidden mouse when it peeks out
        int fumblesInTen;         // strokes of a gesture that go wrong, and are then looked at again
        int miniGameLooksMs;      // at a mini-game before its first move
        int miniGameSlowness;     // times the expert's time between two moves of a mini-game
        int miniGameMissesInTen;
    };

    static const Pace expert;
    static const Pace casual;

    Waiter(Pace pace, std::uint32_t seed);

    void Act() override;

private:
    std::optional<Chore> PickChore() const;
    void TapNext();
    /// True while a gesture is open.
    bool DrawGestures();
    bool MaySendHeroine() const;
    int Frames(int leastMs, int mostMs);

    Pace pace;
    std::mt19937 random;
    Hand hand;
    Knack knack;
    MouseWatch mice;
    std::optional<Chore> chore;  // the one under way
    std::size_t nextTap = 0;
    bool reacting = false;  // it has seen something to do, and is about to do it
    int gap = 0;            // frames until the next tap may come
    Stroke nextStroke = Stroke::Right;
    int strokeGap = 12;  // frames after a stroke before the next
};

}  // namespace Playtest

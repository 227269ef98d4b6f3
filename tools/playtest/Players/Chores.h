#pragma once

#include <functional>
#include <vector>

#include "Framework/Prelude.h"

class GameButton;
class Product;

namespace Playtest {

/// What to tap for one step of a chore, found again just before the tap, since passengers move: the points of
/// the screen where a tap reaches it, best first. None left means the chore is off.
using Target = std::function<std::vector<Vector2>()>;

/// A few taps that go together, such as a passenger and then the station to send it to.
struct Chore {
    std::vector<Target> taps;
    float urgency = 0;       // the most urgent goes first
    bool forHeroine = true;  // it queues work for her, rather than moving a passenger
    bool handsOver = false;  // a service: the last tap is the station, the others put its product on the tray
    bool mayWait = false;    // it may be put off: whom it serves keeps its hearts for now, or whom it makes
                             // room for leaves in time
    bool throwsAway = false;   // it empties a slot of the tray, to make room
    AssetPtr<Product> brings;  // what its taps put on the tray, if anything
};

/// Everything that could usefully be done now on the floor, as a person who knows the game sees it: whom to
/// send where, whom to serve and with what, and when to check out. The heroine's queue counts as done. A
/// player who plays ahead also plans for the objective several chores at once.
std::vector<Chore> ChoresOnTheFloor(bool playsAhead);

Target Tapping(Ref<GameButton> button);
bool IsInPlay(const Ref<GameButton>& button);
/// Whether the heroine has been sent to work on it, and has yet to finish.
bool WillWorkOn(const GameButton& button);

}  // namespace Playtest

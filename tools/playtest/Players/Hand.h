#pragma once

#include <optional>
#include <vector>

#include "Engine/Input/Input.h"
#include "Framework/PointerManager/Pointable.h"

namespace Playtest {

/// A player's finger and keys. It puts taps, drags and key presses in the input queue at screen
/// positions, one gesture at a time, and counts the frames since the last one began.
class Hand {
public:
    Hand() = default;
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;
    /// A player that stops in the middle of a drag lifts its finger there, or the next would find it held.
    ~Hand();

    /// Called before each frame: a drag moves on by a frame.
    void Tick();

    /// Nothing is under way, and the last gesture began at least that many frames ago.
    bool IsFree(int gapFrames) const { return dragLeft == 0 && framesSinceGesture >= gapFrames; }
    int FramesSinceGesture() const { return framesSinceGesture; }

    /// Where a tap would reach that pointable, and none other; none if no point of the screen does. The floor
    /// takes no taps while it is blocked.
    static std::optional<Vector2> ScreenPointOf(const Kvo::Pointable& target);
    static bool FloorTakesTaps();
    /// A window that shuts the floor off: not a gesture, nor a part of the screen.
    static bool APopupIsOpen();

    /// False, doing nothing, if no point of the screen reaches it.
    bool Tap(const Kvo::Pointable& target);
    void Tap(Vector2 screen);
    void Drag(Vector2 from, Vector2 to, int frames);
    /// Presses at the first point, and goes through the others at an even pace.
    void Trace(std::vector<Vector2> path, int frames);
    void Press(Key key);

private:
    void Begin() { framesSinceGesture = 0; }

    int framesSinceGesture = 1'000'000;
    Vector2 PointAlong(float done) const;

    std::vector<Vector2> dragPath;
    int dragFrames = 0;
    int dragLeft = 0;  // frames until the release
};

}  // namespace Playtest

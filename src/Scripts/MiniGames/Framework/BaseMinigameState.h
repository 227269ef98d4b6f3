#pragma once

#include "Engine/Animation/StateBehaviour.h"
#include "Framework/Prelude.h"

/// A state of a mini-game's gameplay animator, bound by the window's BaseInit to the window that plays it.
/// Each game derives one base of its own from it, and its states from that.
template <class W>
class BaseMinigameState : public StateBehaviour {
public:
    void SetContext(W* window) { _context = window; }

protected:
    Ref<W> _context;
};

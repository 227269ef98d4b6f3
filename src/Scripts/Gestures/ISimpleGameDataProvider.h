#pragma once

#include "Scripts/Gestures/GestureType.h"

class BaseGesture;

/// The host of a gesture game: where each gesture shows, which popup each type is, and what the end means.
class ISimpleGameDataProvider {
public:
    virtual ~ISimpleGameDataProvider() = default;

    virtual void OnStartGame() = 0;
    /// The deadline is in level ms: the level time at the start plus the game's quickActionTime. Whether it
    /// rewarded a quick finish, whose chime then sounds the end in the game's place.
    virtual bool OnEndGame(int quickActionDeadLine) = 0;
    /// With each gesture just popped, before it is set up.
    virtual void OnNewGesture(int index, BaseGesture& gesture) = 0;
    virtual Ref<BaseGesture> GetTemplate(GestureType type) = 0;
};

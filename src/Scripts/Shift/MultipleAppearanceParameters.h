#pragma once

#include "Engine/Assets/Callbacks.h"
#include "Scripts/Shift/WaitForLevelTime.h"

/// Spreads a number of appearances evenly over a shift, each moved a little at random. Times are level ms.
class MultipleAppearanceParameters {
public:
    static void Describe(Schema<MultipleAppearanceParameters>& schema);

    int Count() const { return appearanceCount; }
    int Duration() const { return appearanceDuration; }

    /// What falls due during a pause happens as soon as that ends.
    void SetPause(bool pause) { waitForTime.pause = pause; }

    /// The schedule. Start it with the shift, on the component that holds this. If nothing listens to
    /// `hide` by then, appearances have no end, and the duration becomes 0.
    Routine Tick(int shiftDuration);

    Callbacks<> show;
    Callbacks<> hide;

    int appearanceCount = 3;
    int appearanceDuration = 1000;
    int appearanceDelay = 0;               // the part of the shift that is left out at its start
    int appearanceRandomTimeShift = 5000;  // half of it early to half of it late

    int appearanceIndex = 0;  // of the one that is awaited or showing, from 1
    int nextAppearanceTime = 0;

private:
    PausableWaitForLevelTime waitForTime;
};

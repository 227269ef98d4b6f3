#pragma once

#include "Framework/Prelude.h"

/// Waits until the level clock has reached a time, in ms.
class WaitForLevelTime : public Wait {
public:
    explicit WaitForLevelTime(int time = 0) : waitForTime(time) {}

    bool KeepWaiting() override;

    /// So that one object serves many waits: `co_await wait.Set(5000)`.
    virtual WaitForLevelTime& Set(int time);

    void CancelWait() { waitForTime = 0; }

protected:
    int waitForTime;
};

/// Waits for so many ms of level time, from when it is made or set.
class WaitForDurationInLevel : public WaitForLevelTime {
public:
    explicit WaitForDurationInLevel(int duration = 0);

    WaitForLevelTime& Set(int duration) override;
};

/// Also waits for as long as it is paused.
class PausableWaitForLevelTime : public WaitForLevelTime {
public:
    using WaitForLevelTime::WaitForLevelTime;

    bool KeepWaiting() override { return pause || WaitForLevelTime::KeepWaiting(); }

    bool pause = false;
};

#pragma once

#include <functional>
#include <utility>

#include "Engine/Core/Time.h"

namespace Engine {

/// The points of a frame at which routines resume.
enum class RoutinePhase { FixedStep, Update, EndOfFrame };

/// What a routine can `co_await`. It is asked once each time its phase comes round, and the routine
/// goes on when it stops waiting. A wait of the update phase is first asked in the next frame.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool KeepWaiting() = 0;
    virtual RoutinePhase Phase() const { return RoutinePhase::Update; }
};

template <RoutinePhase phase>
class WaitForPhase final : public Wait {
public:
    bool KeepWaiting() override { return false; }
    RoutinePhase Phase() const override { return phase; }
};

using NextFrame = WaitForPhase<RoutinePhase::Update>;
using NextFixedStep = WaitForPhase<RoutinePhase::FixedStep>;
using EndOfFrame = WaitForPhase<RoutinePhase::EndOfFrame>;

template <double (*now)()>
class WaitOnClock final : public Wait {
public:
    explicit WaitOnClock(float seconds) : end(now() + seconds) {}
    bool KeepWaiting() override { return now() < end; }

private:
    double end;
};

using WaitForSeconds = WaitOnClock<Time::Now>;
using WaitForSecondsRealtime = WaitOnClock<Time::RealNow>;

class WaitUntil final : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool KeepWaiting() override { return !condition(); }

private:
    std::function<bool()> condition;
};

}  // namespace Engine

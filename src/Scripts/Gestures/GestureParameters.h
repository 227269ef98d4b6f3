#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Gestures/GestureType.h"

/// How the heroine's clip follows a gesture: its whole progress, the current loop's, or time.
enum class AnimationProgressType { Global, Local, Time };

/// One gesture of a gesture game, as the designer sets it.
struct GestureParameters {
    // Classes of gesture, as masks of GestureType.
    static constexpr int Loop = 10;
    static constexpr int Circle = 44;
    static constexpr int Swipe = 19;
    static constexpr int Gauge = 112;

    static void Describe(Schema<GestureParameters>& schema);

    bool Is(int mask) const { return (static_cast<int>(gestureType) & mask) != 0; }
    bool IsLoop() const { return Is(Loop); }
    bool IsCircle() const { return Is(Circle); }
    bool IsSwipe() const { return Is(Swipe); }
    bool IsGauge() const { return Is(Gauge); }
    bool IsTouch() const { return gestureType == GestureType::GaugeTouch; }

    GestureType gestureType = GestureType::SingleSwipe;
    int repeatCount = 1;           // loops, for the loop kinds
    int circleDirection = 0;       // 1 turns toward greater angles, 0 toward smaller
    int startAngle = 0;            // degrees, where a circle's cursor starts
    int swipeDirection = 0;        // quarter turns of the arrow; above 0 it is mirrored too
    float decreaseSpeed = 0.5f;    // progress a second that a gauge loses while left alone
    AnimationCurve increaseCurve;  // maps an input step to a gauge's gain; none: the step itself
    float gameTolerance = 0.8f;    // progress from which it may complete; 0 stands for 0.8
    TimedAnimation heroAnimation;  // the heroine's, while it runs; may have no clip
    AnimationProgressType animationProgress = AnimationProgressType::Global;
    bool autoFinishWhenStuck = false;  // a release that leaves it unfinished lets it finish itself
};

/*
 * Runs the appearances of a shift as a single routine that waits for absolute level times, so a
 * late show or hide does not push back the due times after it.
 */
#include "Scripts/Shift/MultipleAppearanceParameters.h"

#include <algorithm>

#include "Engine/Core/Random.h"

void MultipleAppearanceParameters::Describe(Schema<MultipleAppearanceParameters>& schema) {
    schema.Field("appearanceCount", &MultipleAppearanceParameters::appearanceCount)
        .Field("appearanceDuration", &MultipleAppearanceParameters::appearanceDuration)
        .Field("appearanceDelay", &MultipleAppearanceParameters::appearanceDelay)
        .Field("appearanceRandomTimeShift", &MultipleAppearanceParameters::appearanceRandomTimeShift)
        .Field("show", &MultipleAppearanceParameters::show)
        .Field("hide", &MultipleAppearanceParameters::hide);
}

Routine MultipleAppearanceParameters::Tick(int shiftDuration) {
    if (appearanceCount <= 0) co_return;
    appearanceIndex = 0;
    const int delay = std::max(appearanceDelay, 0);
    if (delay > 0) co_await waitForTime.Set(delay);
    if (hide.IsEmpty()) appearanceDuration = 0;

    // One gap more than there are appearances leaves room before the first and after the last: 3
    // in 120000 ms with a delay of 20000 give 25000, so they fall at 45000, 70000 and 95000 before
    // the random part.
    const int interval = (shiftDuration - delay) / (appearanceCount + 1);
    while (appearanceIndex < appearanceCount) {
        // A setting of 5000 moves the appearance by up to 2500 ms either way.
        const float shift = (Random().Value() - 0.5f) * static_cast<float>(appearanceRandomTimeShift);
        nextAppearanceTime = delay + interval * ++appearanceIndex + static_cast<int>(shift);
        co_await waitForTime.Set(nextAppearanceTime);
        show.Invoke();
        if (appearanceDuration <= 0) continue;
        co_await waitForTime.Set(nextAppearanceTime + appearanceDuration);
        hide.Invoke();
    }
}

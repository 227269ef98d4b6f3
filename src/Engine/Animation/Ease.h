#pragma once

namespace Engine {

/// How a value gets from one place to the next. "In" starts gently, "Out" arrives gently.
enum class Ease {
    Smooth,  // between keys: flows through them without overshooting
    Linear,
    Step,  // waits, then jumps on arrival
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The share of the way that is covered at `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace Engine

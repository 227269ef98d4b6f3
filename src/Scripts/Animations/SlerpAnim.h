#pragma once

#include <vector>

#include "Scripts/Animations/TimedAnimation.h"

/// Turns and moves each bone of a person that differs between the two poses, and leaves the rest alone.
class TimedAnimation::SlerpAnim final : public IInterpolable {
public:
    explicit SlerpAnim(Character& person);

    void SetStart() override;
    void SetEnd() override;
    void Interpolate(float f) override;

private:
    struct SlerpInfo {
        Ref<Transform> bone;
        Quaternion startRot;
        Quaternion endRot;
        Vector3 startPos;
        Vector3 endPos;
        bool turned = false;
        bool moved = false;
    };

    std::vector<SlerpInfo> list;
};

/*
 * Records two poses of a person's bones and blends between them. The constructor collects the
 * bones, SetStart and SetEnd each read a pose from them, and Interpolate writes the mix back.
 * SetEnd has to come after SetStart, because it compares the two poses to mark the bones that
 * differ.
 */
#include "Scripts/Animations/SlerpAnim.h"

#include <algorithm>

#include "Framework/Extensions/TransformExtensions.h"
#include "Scripts/Characters/Character.h"
#include "Scripts/Projection/Nearness.h"

TimedAnimation::SlerpAnim::SlerpAnim(Character& person) {
    character = person;
    const Ref<Transform> skeleton = Kvo::FindRecursive(person.GetTransform(), "Skeleton");
    for (const GameObject* bone : skeleton->GetGameObject().Hierarchy())
        list.push_back({bone->GetTransform()});
    SetStart();
    // With both poses equal and no bone marked, Interpolate changes nothing until SetEnd has run.
    for (SlerpInfo& info : list) {
        info.endRot = info.startRot;
        info.endPos = info.startPos;
    }
}

void TimedAnimation::SlerpAnim::SetStart() {
    // A prop counts as a bone, and may be gone.
    std::erase_if(list, [](const SlerpInfo& info) { return !info.bone; });
    for (SlerpInfo& info : list) {
        info.startRot = info.bone->LocalRotation();
        info.startPos = info.bone->LocalPosition();
    }
}

void TimedAnimation::SlerpAnim::SetEnd() {
    for (SlerpInfo& info : list) {
        info.endRot = info.bone->LocalRotation();
        info.endPos = info.bone->LocalPosition();
        info.turned = !IsSameRotation(info.startRot, info.endRot);
        info.moved = !IsSamePoint(info.startPos, info.endPos);
    }
    // Has to come after the marking, since only marked bones are put back.
    Interpolate(0);
}

void TimedAnimation::SlerpAnim::Interpolate(float f) {
    // A share beyond the ends holds the nearer pose: 1.2 gives the same as 1.
    const float share = std::clamp(f, 0.f, 1.f);
    for (const SlerpInfo& info : list) {
        // A bone may go between SetEnd and a later call.
        if (!info.bone) continue;
        if (info.turned) info.bone->SetLocalRotation(glm::slerp(info.startRot, info.endRot, share));
        if (info.moved) info.bone->SetLocalPosition(glm::mix(info.startPos, info.endPos, share));
    }
}

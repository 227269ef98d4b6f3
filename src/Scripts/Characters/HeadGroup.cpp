/*
 * Copies a parent's position and rotation onto this object in every LateUpdate, while a bone's
 * scale is taken only once, in Awake. The outline is corrected only when asked for, from the
 * scales of that moment.
 */
#include "Scripts/Characters/HeadGroup.h"

#include "Engine/Figures/FigureRenderer.h"

namespace {

float MeanScale(const Transform& transform) {
    const Vector3 scale = transform.LocalScale();
    return (scale.x + scale.y + scale.z) / 3;
}

}  // namespace

ENGINE_REGISTER(HeadGroup);

void HeadGroup::Describe(Schema<HeadGroup>& schema) {
    schema.Field("theParent", &HeadGroup::theParent)
        .Field("scaleCompensate", &HeadGroup::scaleCompensate)
        .Field("skeletonScaleBone", &HeadGroup::skeletonScaleBone)
        .Field("head", &HeadGroup::head)
        .Field("bodyMaterial", &HeadGroup::bodyMaterial);
}

void HeadGroup::AutoCorrectHeadOutlineWidth() {
    if (!head || !bodyMaterial) return;
    const float width = bodyMaterial->properties.GetFloat(Properties::outlineWidth);
    // Dividing by both mean scales cancels the enlargement: a body width of 3, a group scaled by
    // 1.5 and a head scaled by 2 give 1.
    head->OwnMaterial().properties.SetFloat(
        Properties::outlineWidth, width / (MeanScale(GetTransform()) * MeanScale(head->GetTransform())));
}

void HeadGroup::Awake() {
    if (!scaleCompensate && skeletonScaleBone) GetTransform().SetLocalScale(skeletonScaleBone->LocalScale());
}

void HeadGroup::LateUpdate() {
    if (!theParent) return;
    GetTransform().SetPosition(theParent->Position());
    GetTransform().SetRotation(theParent->Rotation());
}

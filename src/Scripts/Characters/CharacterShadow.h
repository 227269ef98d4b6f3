#pragma once

#include "Framework/Prelude.h"

/// The blob on the floor under a person. It follows the pelvis, wherever a clip takes that.
class CharacterShadow : public Component {
public:
    static void Describe(Schema<CharacterShadow>& schema);

    /// Turns it the way that the cut-scenes' 3D camera looks, if there is one.
    void LookAt3DCamera();
    void Remove3DCamera();

private:
    void LateUpdate() override;

    Ref<Transform> character;
    Ref<Transform> pelvis;
    Ref<GameObject> cam3D;
};

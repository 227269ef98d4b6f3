/*
 * Keeps the shadow under the pelvis after the frame's updates, and can turn it to match a camera
 * found by name on first use and then cached.
 */
#include "Scripts/Characters/CharacterShadow.h"

#include "Engine/Scene/Search.h"

ENGINE_REGISTER(CharacterShadow);

void CharacterShadow::Describe(Schema<CharacterShadow>& schema) {
    schema.Field("character", &CharacterShadow::character).Field("pelvis", &CharacterShadow::pelvis);
}

void CharacterShadow::LookAt3DCamera() {
    if (!cam3D) cam3D = FindObject("Cine3D_Camera");
    if (!cam3D) return;
    const Vector3 forward = cam3D->GetTransform().Forward();
    // Dropping the vertical part keeps the shadow flat however steeply the camera looks down.
    GetTransform().SetRotation(LookRotation({forward.x, 0, forward.z}));
}

void CharacterShadow::Remove3DCamera() {
    cam3D = nullptr;
    GetTransform().SetLocalRotation({});
}

void CharacterShadow::LateUpdate() {
    if (!character || !pelvis) return;
    const Vector3 above = pelvis->Position();
    GetTransform().SetPosition({above.x, character->Position().y, above.z});
}

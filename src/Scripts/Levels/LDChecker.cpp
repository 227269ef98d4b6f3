/*
 * Logs an error for canvases behind the main camera and for sprite renderers below this object,
 * inactive ones included, then runs the base class's check.
 */
#include "Scripts/Levels/LDChecker.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"

ENGINE_REGISTER(LDChecker);

void LDChecker::SanityCheck() {
    const Ref<Camera> camera = Camera::Main();
    for (const Ref<Canvas>& canvas : GetGameObject().GetComponentsInChildren<Canvas>(Inactive::Include)) {
        // Smaller z counts as behind: with the camera at -10, a canvas at -12 is reported.
        if (camera && canvas->GetTransform().Position().z < camera->GetTransform().Position().z)
            Log::Error("Canvas {} is behind the camera and can't be clicked", canvas->Name());
    }
    for (const auto& renderer : GetGameObject().GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        Log::Error("{}: sprite renderers are not allowed in level designs", renderer->Name());
    KvoMono::SanityCheck();
}

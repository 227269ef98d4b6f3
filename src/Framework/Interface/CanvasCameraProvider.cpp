/*
 * Picks a camera for the canvas when the component is enabled and whenever the loading screen is
 * asked to close; Awake subscribes and OnDestroy unsubscribes.
 */
#include "Framework/Interface/CanvasCameraProvider.h"

#include "Engine/Interface/Canvas.h"
#include "Framework/EventSystem/GameEventSystem.h"

namespace Kvo {

ENGINE_REGISTER(CanvasCameraProvider);

void CanvasCameraProvider::Describe(Schema<CanvasCameraProvider>& schema) {
    schema.Field("cameraMask", &CanvasCameraProvider::cameraMask);
}

void CanvasCameraProvider::Awake() {
    auto events = GameEventSystem::Context(this);
    events->requestCloseLoadingScreen.AddListener(this, &CanvasCameraProvider::ProvideCamera);
}

void CanvasCameraProvider::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CanvasCameraProvider::ProvideCamera() {
    for (const Ref<Camera>& camera : Camera::All()) {
        // One shared layer bit is enough: masks 0110 and 0100 match. With no match the canvas is
        // left as it was.
        if (camera->cullingMask.bits & cameraMask.bits) return GetComponent<Canvas>()->SetWorldCamera(camera);
    }
}

}  // namespace Kvo

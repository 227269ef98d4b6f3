/*
 * Small interface components that work independently of each other, each from the engine's own
 * callbacks. They find a camera for a canvas, join a camera to an image through a shared render
 * texture, and turn an object.
 */
#include "Framework/Utils/InterfaceComponents.h"

#include "Engine/Interface/Canvas.h"
#include "Framework/EventSystem/GameEventSystem.h"

namespace Kvo {

ENGINE_REGISTER(NonDrawingGraphic);
ENGINE_REGISTER(CanvasCameraProvider);
ENGINE_REGISTER(SetupRenderTexture);
ENGINE_REGISTER(AutoRotateUnscaled);

void CanvasCameraProvider::Describe(Schema<CanvasCameraProvider>& schema) {
    schema.Field("cameraMask", &CanvasCameraProvider::cameraMask);
}

void CanvasCameraProvider::Awake() {
    auto events = GameEventSystem::Context(this);
    // Enabling already looks for a camera once. This looks again whenever the loading screen is
    // asked to close, when other cameras may exist.
    events->requestCloseLoadingScreen.AddListener(this, &CanvasCameraProvider::ProvideCamera);
}

void CanvasCameraProvider::OnDestroy() {
    // Pairs with Awake, not with OnEnable, so the listener stays registered while the component is
    // disabled.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CanvasCameraProvider::ProvideCamera() {
    for (const Ref<Camera>& camera : Camera::All()) {
        // One common bit is enough: a mask of 0110 accepts a camera with 0010. If none matches,
        // the canvas keeps the camera it had.
        if (camera->cullingMask.bits & cameraMask.bits) return GetComponent<Canvas>()->SetWorldCamera(camera);
    }
}

void SetupRenderTexture::Describe(Schema<SetupRenderTexture>& schema) {
    schema.Field("rawImage", &SetupRenderTexture::rawImage)
        .Field("renderingCamera", &SetupRenderTexture::renderingCamera);
}

void SetupRenderTexture::OnEnable() {
    if (!rawImage || !renderingCamera) return;
    const Vector2Int size = rawImage->GetRect().Size();
    // Without an area no texture is made, and image and camera keep what they had.
    if (size.x <= 0 || size.y <= 0) return;
    renderTexture = std::make_shared<RenderTexture>(size);
    rawImage->texture = renderTexture;
    renderingCamera->targetTexture = renderTexture;
}

void AutoRotateUnscaled::Describe(Schema<AutoRotateUnscaled>& schema) {
    schema.Field("axis", &AutoRotateUnscaled::axis).Field("speed", &AutoRotateUnscaled::speed);
}

void AutoRotateUnscaled::Update() {
    using enum rotationAxis;
    const Vector3 about = axis == forward ? Axis::forward : axis == right ? Axis::right : Axis::up;
    // At a speed of 360, a frame of 0.02 s turns it by 7.2 degrees.
    const Quaternion turn = FromEuler(about * (speed * Time::UnscaledDelta()));
    // Multiplied on the right, the turn is about the object's own axis. Normalizing keeps rounding
    // errors from building up over many frames.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

}  // namespace Kvo

#pragma once

#include <memory>

#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Camera.h"
#include "Framework/Core/KvoMono.h"

namespace Kvo {

/// Catches taps, and costs nothing to draw.
class NonDrawingGraphic : public Graphic {
    void BuildMesh(GraphicMesh&) override {}
};

/// Gives the canvas on its object the first camera that sees one of these layers, anew after each loading.
class CanvasCameraProvider : public Component {
public:
    static void Describe(Schema<CanvasCameraProvider>& schema);

private:
    void Awake() override;
    void OnEnable() override { ProvideCamera(); }
    void OnDestroy() override;
    void ProvideCamera();

    LayerMask cameraMask;
};

/// Lets a camera draw into an image, at the size that the image has when this is enabled.
class SetupRenderTexture : public KvoMono {
public:
    static void Describe(Schema<SetupRenderTexture>& schema);

private:
    void OnEnable() override;

    std::shared_ptr<RenderTexture> renderTexture;  // made anew on each enable
    Ref<RawImage> rawImage;
    Ref<Camera> renderingCamera;
};

/// Spins its object, also while the game is paused.
class AutoRotateUnscaled : public Component {
public:
    enum class rotationAxis { forward, right, up };

    static void Describe(Schema<AutoRotateUnscaled>& schema);

private:
    void Update() override;

    rotationAxis axis = rotationAxis::forward;
    float speed = 360;  // degrees a second
};

}  // namespace Kvo

#pragma once

#include "Engine/Rendering/Camera.h"
#include "Framework/Prelude.h"

namespace Kvo {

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

}  // namespace Kvo

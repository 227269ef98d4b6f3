#pragma once

#include <memory>

#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Camera.h"
#include "Framework/Core/KvoMono.h"

namespace Kvo {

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

}  // namespace Kvo

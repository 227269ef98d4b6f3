/*
 * Makes one render texture at the image's size each time it is enabled, and gives it to the camera
 * as target and to the image as source.
 */
#include "Framework/Rendering/SetupRenderTexture.h"

namespace Kvo {

ENGINE_REGISTER(SetupRenderTexture);

void SetupRenderTexture::Describe(Schema<SetupRenderTexture>& schema) {
    schema.Field("rawImage", &SetupRenderTexture::rawImage)
        .Field("renderingCamera", &SetupRenderTexture::renderingCamera);
}

void SetupRenderTexture::OnEnable() {
    if (!rawImage || !renderingCamera) return;
    const Vector2Int size = rawImage->GetRect().Size();
    // With no area to draw, camera and image keep what they had.
    if (size.x <= 0 || size.y <= 0) return;
    renderTexture = std::make_shared<RenderTexture>(size);
    rawImage->texture = renderTexture;
    renderingCamera->targetTexture = renderTexture;
}

}  // namespace Kvo

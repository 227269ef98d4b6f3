#pragma once

#include <vector>

#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Camera.h"
#include "Framework/Core/KvoMono.h"

/// Sizes, zooms and moves the game's cameras together, and colours the mask over them. It sits on the main
/// camera, whose place at rest is that of its parent.
class CameraGroup : public Kvo::KvoMono {
public:
    static void Describe(Schema<CameraGroup>& schema);

    /// Sets the base size, and undoes any zoom.
    void SetOrthographicSize(float size);

    /// Above 1 it zooms in. `allowRetry` lets it reset first, if it has no base size yet.
    void SetZoom(float factor, bool allowRetry);

    void SetPosition(Vector2 position);
    void SetMaskColor(Color color);

    /// Goes back to its place at rest, and to the size that suits the screen.
    void ResetBaseOrthographicSizeAndZoom();
    void ResetAfter(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ClearMask() { SetMaskColor(Color::clear); }
    void ResizeCameras(float size);
    Routine WaitAndReset(float seconds);

    std::vector<Ref<Camera>> cameras;
    float orthographicSize = 0;
    float previousZoomFactor = -1;
    Ref<Image> cameraMask;
};

#pragma once

#include <memory>
#include <vector>

#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // of length 1
};

/// Draws what lies along its object's z axis, whatever that object's scale. Screen points are pixels
/// from the lower left of its target, viewport points run from 0 to 1 across what it shows, and the z
/// of both is the distance in front of the camera.
class Camera : public Component {
public:
    enum class Clear {
        Color,  // to the background
        Depth,  // draws over the cameras before it
    };

    static void Describe(Schema<Camera>& schema);

    /// The enabled cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();

    /// The enabled camera of longest standing whose object is tagged "MainCamera", if any.
    static Ref<Camera> Main();

    /// The part of its target that it draws on, in whole pixels.
    Rect PixelRect() const;
    float Aspect() const;

    Matrix4 WorldToView() const;
    Matrix4 Projection() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

    /// Begins on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    bool orthographic = true;
    float orthographicSize = 6;  // half the height that it shows
    float fieldOfView = 60;      // degrees from bottom to top
    float nearClipPlane = 0.3f;
    float farClipPlane = 100;
    float depth = 0;        // lower ones draw first; those with a target texture before all others
    Rect rect{0, 0, 1, 1};  // fractions of its target
    LayerMask cullingMask;
    Clear clear = Clear::Color;
    Color backgroundColor = Color::black;
    std::shared_ptr<RenderTexture> targetTexture;  // none: the screen

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of what it shows at that distance.
    Vector2 HalfSizeAt(float distance) const;
};

}  // namespace Engine

#pragma once

#include <functional>
#include <optional>

#include "Engine/Interface/Appearance.h"
#include "Engine/Interface/Graphic.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// Draws the graphics on and below its object, in the order of the hierarchy; disabling it hides them all.
/// A canvas below another takes its mode and its camera from the outermost one, the root, and is drawn in
/// its turn unless it overrides the sorting. A root that is not in the world covers the screen, or its
/// camera's part of it, from the moment it is enabled.
class Canvas : public Drawable, public AppearanceModifier {
public:
    enum class RenderMode {
        Overlay,  // over all cameras; its world is the screen
        Camera,   // just in front of its camera, sorted among what that draws; without one, an overlay
        World,    // an object like any other
    };

    static void Describe(Schema<Canvas>& schema);

    /// Fits every enabled root to the screen or to its camera.
    static void FitAll();

    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode mode);
    Ref<Camera> WorldCamera() const { return worldCamera; }
    void SetWorldCamera(Ref<Camera> camera);

    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }

    /// None for an overlay. A canvas in the world without a camera of its own has the main one.
    Ref<Camera> ViewingCamera() const;

    /// Does this one's share of FitAll.
    void Fit();

    /// What the element has from its own object and all those above it, unless a disabled canvas hides
    /// it. Its sortedBy is the canvas that draws it, if any.
    static std::optional<Appearance> AppearanceOf(const Transform& element);

    using Visitor = std::function<void(Graphic&, const Appearance&)>;

    /// Visits, from back to front, the graphics that it draws by itself. The visitor must leave the
    /// hierarchy alone.
    void ForEachGraphic(const Visitor& visit) const;

    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(Painter& painter) override;

    bool overrideSorting = false;  // it is drawn at its own sorting order, and escapes the masks above it
    float planeDistance = 1;       // beyond the near plane of the camera that it is in front of

private:
    void OnEnable() override;
    void OnDisable() override;
    void Modify(Appearance& appearance) const override;

    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    std::optional<Vector2> ownSize;  // what it had before it was fitted
    HierarchyCache<Ref<const Canvas>> root;
    GraphicMesh mesh;  // kept only for its memory
};

/// Scales the root canvas on its object so that the interface is the same on any screen.
class CanvasScaler : public Component {
public:
    enum class ScaleMode {
        ScaleWithScreenSize,  // the reference resolution just fits; the canvas grows where there is room
        MatchWidthOrHeight,   // the canvas has the reference width, or height, or something in between
        ConstantPixelSize,
    };

    static void Describe(Schema<CanvasScaler>& schema);

    /// Pixels to a unit of the canvas.
    float ScaleFor(Vector2 pixels) const;

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;  // from the width, 0, to the height, 1

private:
    void OnEnable() override;
};

}  // namespace Engine

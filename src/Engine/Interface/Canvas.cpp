/*
 * Works out what an element inherits by applying modifiers from the top of the hierarchy down,
 * both for drawing and, through AppearanceOf, for a single element. Draw goes through
 * ForEachGraphic to Walk, which hands back the graphics whose sortedBy is this canvas. Fit sizes
 * and places an enabled root that is not in the world; it runs when the canvas or its scaler is
 * enabled, when mode or camera is set, and from FitAll.
 */
#include "Engine/Interface/Canvas.h"

#include <algorithm>
#include <ranges>

#include "Engine/Core/Global.h"
#include "Engine/Core/Roster.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Engine/Rendering/Screen.h"

namespace Engine {
namespace {

/// An object's components other than its transform.
auto PartsOf(const Transform& element) {
    return element.GetGameObject().Components() | std::views::drop(1);
}

/// Lays the object's modifiers over the appearance. Says no if it has a canvas that is disabled.
bool Inherit(const Transform& element, Appearance& appearance) {
    // Component order matters: a mask listed before a canvas that sorts for itself loses its clip
    // when that canvas resets it; one listed after it keeps it.
    for (const auto& component : PartsOf(element)) {
        const auto* modifier = ComponentCast<AppearanceModifier>(*component);
        if (!modifier) continue;
        if (component->IsEnabled()) {
            modifier->Modify(appearance);
        } else if (ComponentCast<Canvas>(*component)) {
            return false;
        }
    }
    return true;
}

bool InheritFromAbove(const Transform& element, Appearance& appearance) {
    const Ref<Transform> parent = element.Parent();
    // Climbs first and applies on the way back, outermost object first, since sortedBy and the
    // clip depend on that order.
    return !parent || (InheritFromAbove(*parent, appearance) && Inherit(*parent, appearance));
}

// The appearance is passed by value, so what one child changes does not reach its siblings.
void Walk(const Transform& element, Appearance appearance, const Canvas& canvas,
          const Canvas::Visitor& visit) {
    if (!element.GetGameObject().IsActiveSelf() || !Inherit(element, appearance)) return;
    // A nested canvas that overrides sorting has put itself in sortedBy and visits its own branch.
    // At zero alpha the whole branch is skipped.
    if (appearance.sortedBy != &canvas || appearance.tint.a <= 0) return;

    for (const auto& component : PartsOf(element)) {
        auto* graphic = ComponentCast<Graphic>(*component);
        if (graphic && graphic->IsEnabled()) Guarded(*graphic, [&] { visit(*graphic, appearance); });
    }
    for (const Transform* child : element.Children()) Walk(*child, appearance, canvas, visit);
}

}  // namespace

ENGINE_REGISTER(Canvas);
ENGINE_REGISTER(CanvasScaler);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Inherit<Drawable>()
        .Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
        .Property("worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("planeDistance", &Canvas::planeDistance);
}

void Canvas::FitAll() {
    Global<Roster<Canvas>>().ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode = mode;
    if (mode == RenderMode::World && ownSize) {
        // One that is added to an active object has been fitted as an overlay by now.
        RectTransform& rect = *GetComponent<RectTransform>();
        rect.SetSizeDelta(*std::exchange(ownSize, std::nullopt));
        rect.SetLocalPosition({});
        rect.SetLocalScale(Vector3(1));
    }
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    worldCamera = camera;
    Fit();
}

const Canvas& Canvas::Root() const {
    const Ref<const Canvas>& found = root.Get([this] {
        // The search includes the object it starts from, so it begins at the parent; otherwise it
        // would find this canvas.
        const Ref<Transform> parent = GetTransform().Parent();
        const Ref<Canvas> outer = parent ? parent->GetGameObject().GetComponentInParent<Canvas>() : nullptr;
        return Ref<const Canvas>(outer ? &outer->Root() : this);
    });
    return found ? *found : *this;
}

Ref<Camera> Canvas::ViewingCamera() const {
    const Canvas& root = Root();
    if (root.renderMode == RenderMode::Overlay) return {};
    // A Camera root without a camera yields none here, which makes it an overlay; a World root
    // falls back on the main camera.
    return root.worldCamera || root.renderMode == RenderMode::Camera ? root.worldCamera : Camera::Main();
}

void Canvas::Fit() {
    auto* rect = ComponentCast<RectTransform>(GetTransform());
    if (!rect || !IsActiveAndEnabled() || renderMode == RenderMode::World || !IsRoot()) return;

    const Ref<Camera> camera = ViewingCamera();
    const Vector2 pixels = camera ? glm::max(camera->PixelRect().Size(), 1.f) : Vector2(Screen::Size());
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    float scale = scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels) : 1;
    // Saved by the first fit alone; a later one would save the fitted size instead.
    if (!ownSize) ownSize = rect->SizeDelta();
    rect->SetSize(pixels / scale);

    Vector3 position{pixels * rect->Pivot(), 0};
    Quaternion rotation;
    if (camera) {
        const float distance = camera->nearClipPlane + planeDistance;
        const auto inWorld = [&](Vector2 point) { return camera->ViewportToWorldPoint({point, distance}); };
        position = inWorld(rect->Pivot());
        rotation = camera->GetTransform().Rotation();
        // Adds world units to a pixel: 10 units over 1080 pixels at a scale of 1.5 make about
        // 0.0139, so 720 canvas units span the 10 again.
        scale *= glm::distance(inWorld({0, 0}), inWorld({0, 1})) / pixels.y;
    }

    // Any setter would make every element work its matrix out again.
    if (rect->Position() != position) rect->SetPosition(position);
    if (rect->Rotation() != rotation) rect->SetRotation(rotation);
    if (rect->LocalScale() != Vector3(scale)) rect->SetLocalScale(Vector3(scale));
}

std::optional<Appearance> Canvas::AppearanceOf(const Transform& element) {
    Appearance appearance;
    if (!InheritFromAbove(element, appearance) || !Inherit(element, appearance)) return std::nullopt;
    return appearance;
}

void Canvas::ForEachGraphic(const Visitor& visit) const {
    if (!overrideSorting && !IsRoot()) return;
    Appearance appearance;
    // Applies only what lies above, because Walk applies the canvas's own modifiers; doing both
    // here would fade it twice.
    if (InheritFromAbove(GetTransform(), appearance)) Walk(GetTransform(), appearance, *this, visit);
}

bool Canvas::IsOverlay() const {
    return Root().renderMode != RenderMode::World && !ViewingCamera();
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    const Canvas& root = Root();
    return root.renderMode == RenderMode::Camera ? root.worldCamera == &camera : Drawable::IsSeenBy(camera);
}

void Canvas::Draw(Painter& painter) {
    ForEachGraphic([&](Graphic& graphic, const Appearance& appearance) {
        Brush brush = (graphic.material ? graphic.material : Material::Default())->MakeBrush();
        brush.tint = brush.tint * graphic.Tint() * appearance.tint;
        if (brush.tint.a <= 0) return;

        // The mesh still holds the last graphic. A plain one sets no texture, so it is reset, and
        // ToPixels needs matrix and view before BuildMesh.
        mesh.vertices.clear();
        mesh.texture = nullptr;
        mesh.toWorld = appearance.distortion * graphic.GetTransform().LocalToWorld();
        mesh.view = &painter.GetView();
        graphic.BuildMesh(mesh);
        for (const auto& component : PartsOf(graphic.GetTransform())) {
            const auto* effect = ComponentCast<MeshEffect>(*component);
            if (effect && component->IsEnabled()) effect->ModifyMesh(mesh);
        }
        // Read only now, because an effect may have replaced the texture.
        brush.texture = mesh.texture;
        brush.clip = appearance.clip;
        painter.DrawQuads(brush, mesh.toWorld, mesh.vertices);
    });
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Global<Roster<Canvas>>().Add(this);
    Fit();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    Global<Roster<Canvas>>().Remove(this);
}

void Canvas::Modify(Appearance& appearance) const {
    const bool isRoot = !appearance.sortedBy;
    const Ref<GraphicRaycaster> raycaster = GetComponent<GraphicRaycaster>();
    // A root without a raycaster is closed to the pointer; a nested canvas without one changes
    // nothing. Neither reopens what was closed above.
    appearance.blocksRaycasts &= raycaster ? raycaster->IsEnabled() : !isRoot;
    if (!isRoot && !overrideSorting) return;
    appearance.sortedBy = this;
    appearance.clip.reset();
}

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Field("scaleMode", &CanvasScaler::scaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vector2 pixels) const {
    const Vector2 ratio = pixels / glm::max(referenceResolution, 1.f);
    // With a reference of 1280 by 720, 2560 by 720 pixels give ratios 2 and 1. Matching yields 2
    // at 0, about 1.41 at 0.5 and 1 at 1; ScaleWithScreenSize takes the smaller, 1.
    if (scaleMode == ScaleMode::MatchWidthOrHeight)
        return ratio.x * std::pow(ratio.y / ratio.x, matchWidthOrHeight);
    return scaleMode == ScaleMode::ScaleWithScreenSize ? std::min(ratio.x, ratio.y) : 1;
}

void CanvasScaler::OnEnable() {
    // The canvas may already have been fitted without this scaler.
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace Engine

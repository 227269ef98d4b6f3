#include "Scripts/Projection/PlaneProj.h"

#include <algorithm>
#include <ranges>

#include "Engine/Interface/Canvas.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Projection/PlaneAnchor.h"

namespace {

/// Every loaded `T`, inactive ones too, as of the last search. It searches again only when it found none,
/// or once one of them is destroyed: those made in between are left out.
template <class T>
const std::vector<Ref<T>>& AllObjects() {
    struct Cache {
        // A level that goes takes its objects with it: that is no sign of a stale search.
        Cache() {
            Kvo::GameEventSystem::Events().onClearLevel.DirectAddListener([this] { allObjects.clear(); });
        }
        std::vector<Ref<T>> allObjects;
    };
    auto& all = Global<Cache>().allObjects;
    if (std::ranges::any_of(all, [](const Ref<T>& object) { return !object; })) {
        Log::Warning("Null object in {} cache. Clearing it", ShortTypeName(typeid(T)));
        all.clear();
    }
    if (all.empty()) all = FindObjectsOfType<T>(Inactive::Include);
    return all;
}

template <class T, class Action>
void ForEachProjected(Action action) {
    const LayerMask layers = GameParameters::Get().layersToProject;
    for (const Ref<T>& object : AllObjects<T>() | std::views::reverse) {
        if (layers.Contains(object->GetGameObject().GetLayer())) action(*object);
    }
}

}  // namespace

ENGINE_REGISTER(PlaneProj);
ENGINE_REGISTER(ProjectablePosition);

void PlaneProj::Describe(Schema<PlaneProj>& schema) {
    schema.Field("CameraMargin", &PlaneProj::CameraMargin)
        .Field("sortingOrderFactor", &PlaneProj::sortingOrderFactor);
}

Ref<Camera> PlaneProj::GetMainCamera() {
    const Ref<PlaneProj> projection = Instance();
    return projection ? projection->MyCamera() : Camera::Main();
}

void PlaneProj::Setup() {
    const Ref<Camera> camera = MyCamera();
    if (!camera || !camera->orthographic) Log::Error("{} should have an orthographic camera", Name());
    Depth = -GetTransform().Position().z - CameraMargin;
    Height = 12;
    if (!camera) return;
    camera->farClipPlane = 60;
    camera->nearClipPlane = -20;
}

void PlaneProj::SetAllPositions() {
    if (!GameParameters::HasAsset()) {
        Log::Info("Please create a GameParameters asset in order to use PlaneProj");
        return;
    }
    Setup();
    const auto place = [this](Drawable& drawable) {
        drawable.SetSortingOrder(SetPosition(drawable.GetTransform()));
    };
    ForEachProjected<SpriteRenderer>(place);
    ForEachProjected<Canvas>(place);
    // TODO(cinematics): give each CinematicWaypoint its depth with SetPosition.
    ForEachProjected<PlaneAnchor>([this](PlaneAnchor& anchor) { anchor.Apply(*this); });
}

int PlaneProj::SetPosition(Transform& transform) const {
    const Vector3 world = ScreenToWorld(transform.Position());
    transform.SetPosition(world);
    return GetSortingOrder(world.z);
}

Vector2 PlaneProj::WorldToRect(const RectTransform& rect, Vector3 world) const {
    return (Vector2(MyCamera()->WorldToViewportPoint(world)) - 0.5f) * rect.GetRect().Size();
}

void ProjectablePosition::Describe(Schema<ProjectablePosition>& schema) {
    schema.Field("proj", &ProjectablePosition::proj);
}

#pragma once

#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Search.h"
#include "Framework/Prelude.h"

namespace Kvo {
inline namespace SceneObjectExtensions {

inline bool IsInLayerMask(const GameObject& object, LayerMask layerMask) {
    return layerMask.Contains(object.GetLayer());
}

inline std::string HierarchyPath(const GameObject& object) {
    return object.Path();
}
inline std::string HierarchyPath(const Component& component) {
    return component.GetGameObject().Path();
}

void SetChildrenActive(const GameObject& object, bool active);

/// At once, unlike its namesake for a transform.
void DestroyAllChildren(const GameObject& object);

/// The object's `T`, added if it has none.
template <class T>
T& EnsureExists(GameObject& object) {
    const Ref<T> existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

void StopAndStartRoutine(Component& owner, RoutineHandle& handle, Routine routine);
void DestroyRoutine(RoutineHandle& handle);

/// The roots in order, each searched with FindRecursive.
Ref<GameObject> Find(const Scene& scene, std::string_view name);

}  // namespace SceneObjectExtensions

/// Each warns of a scene that is not loaded.
inline namespace SceneExtensions {

void MoveRootObjectsTo(std::string_view scenePath, Vector3 position);
void SetRootObjectsActivation(std::string_view scenePath, bool active);

}  // namespace SceneExtensions

/// A snapshot of every `T` in the loaded scenes, on inactive objects too.
template <class T = Component>
struct ForEach {
    /// Visits them from the last to the first, passing over any that an earlier visit destroyed.
    template <class Action>
    static ForEach Do(Action action) {
        ForEach snapshot;
        for (const Ref<T>& found : snapshot.array | std::views::reverse) {
            if (found) std::invoke(action, *found);
        }
        return snapshot;
    }

    template <class Action>
    static void DoOnType(const TypeInfo& type, Action action) {
        Do([&](T& found) {
            if (type.isInstance(found)) action(found);
        });
    }

    std::vector<Ref<T>> array = FindObjectsOfType<T>(Inactive::Include);
};

}  // namespace Kvo

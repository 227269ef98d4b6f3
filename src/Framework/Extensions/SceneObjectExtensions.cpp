/*
 * Works on game objects, routines and the root objects of scenes. The child functions hand over to
 * their namesakes for transforms, and Find searches root by root, so the first root with a match
 * wins. The scene functions get their roots from one helper that also does the warning.
 */
#include "Framework/Extensions/SceneObjectExtensions.h"

#include "Framework/Extensions/TransformExtensions.h"

namespace Kvo {
namespace {

// A scene that is not loaded gives an empty list, so the callers' loops simply do nothing. The
// warning names the last part of the path: "Levels/Cave" is reported as "Cave".
std::vector<Ref<GameObject>> RootsTo(std::string_view action, std::string_view scenePath) {
    if (const Ref<Scene> scene = Scenes::Find(scenePath)) return scene->Roots();
    Log::Warning("You are trying to {} RootObjects of a scene that is not loaded ({})", action,
                 Split(scenePath, '/').back());
    return {};
}

}  // namespace

inline namespace SceneObjectExtensions {

void SetChildrenActive(const GameObject& object, bool active) {
    TransformExtensions::SetChildrenActive(object.GetTransform(), active);
}

void DestroyAllChildren(const GameObject& object) {
    DestroyImmediateAllChildren(object.GetTransform());
}

void StopAndStartRoutine(Component& owner, RoutineHandle& handle, Routine routine) {
    // The old routine has to be stopped before the handle is overwritten, while the handle still
    // refers to it.
    handle.Stop();
    handle = owner.StartRoutine(std::move(routine));
}

void DestroyRoutine(RoutineHandle& handle) {
    // The caller's handle is already empty when Stop runs on the old one.
    std::exchange(handle, {}).Stop();
}

Ref<GameObject> Find(const Scene& scene, std::string_view name) {
    for (const Ref<GameObject>& root : scene.Roots()) {
        if (const Ref<Transform> found = FindRecursive(root->GetTransform(), name))
            return found->GetGameObject();
    }
    return {};
}

}  // namespace SceneObjectExtensions

inline namespace SceneExtensions {

void MoveRootObjectsTo(std::string_view scenePath, Vector3 position) {
    for (const Ref<GameObject>& root : RootsTo("move", scenePath)) root->GetTransform().SetPosition(position);
}

void SetRootObjectsActivation(std::string_view scenePath, bool active) {
    for (const Ref<GameObject>& root : RootsTo(active ? "activate" : "deactivate", scenePath)) {
        // Passes over a root that is gone by the time its turn comes.
        if (root) root->SetActive(active);
    }
}

}  // namespace SceneExtensions
}  // namespace Kvo

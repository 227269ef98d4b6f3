/*
 * Finds objects by path or tag and components by class, across the loaded scenes and the kept
 * objects. Object searches walk the trees from their roots through AllObjects; component searches
 * go through World's rosters by class instead. Both use Counts to decide what is eligible.
 */
#include "Engine/Scene/Search.h"

#include <algorithm>

#include "Engine/Core/Global.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

// Templates need a test only for Include, since they are never active in the hierarchy.
bool Counts(const GameObject& object, Inactive inactive) {
    return inactive == Inactive::Include ? !object.IsTemplate() : object.IsActiveInHierarchy();
}

std::vector<GameObject*> AllObjects(Inactive inactive) {
    std::vector<Ref<Scene>> scenes = Scenes::Loaded();
    scenes.emplace_back(Global<World>().Kept());
    std::vector<GameObject*> objects;
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<GameObject>& root : scene->Roots()) {
            // Testing the root is enough here, because Hierarchy itself leaves out the branches
            // below that are switched off.
            if (!Counts(*root, inactive)) continue;
            const auto hierarchy = root->Hierarchy(inactive);
            objects.insert(objects.end(), hierarchy.begin(), hierarchy.end());
        }
    }
    return objects;
}

}  // namespace

// A path with a leading slash must match in full; any other may match the end of one. The added
// slash makes "Arm/Hand" fit "/Body/Arm/Hand" but not "/Body/LeftArm/Hand". Names are compared
// first, which spares building a path for most objects.
Ref<GameObject> FindObject(std::string_view path, Inactive inactive) {
    const std::string_view name = BareName(path);
    const std::string ending = "/" + std::string(path);
    for (GameObject* object : AllObjects(inactive)) {
        if (object->Name() != name) continue;
        if (path.starts_with('/') ? object->Path() == path : object->Path().ends_with(ending)) return object;
    }
    return {};
}

std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag, Inactive inactive) {
    std::vector<Ref<GameObject>> found;
    for (GameObject* object : AllObjects(inactive)) {
        if (object->Tag() == tag) found.emplace_back(object);
    }
    return found;
}

Ref<GameObject> FindObjectWithTag(std::string_view tag, Inactive inactive) {
    const auto found = FindObjectsWithTag(tag, inactive);
    return found.empty() ? nullptr : found.front();
}

std::vector<Component*> FindComponents(bool (*ofClass)(const Described&), Inactive inactive) {
    std::vector<Component*> found;
    for (auto& [type, roster] : Global<World>().ComponentsByClass()) {
        const Component* sample = roster.First();
        // All components in a roster share a class, so one sample answers for the whole roster,
        // and an empty one is passed over.
        if (!sample || !ofClass(*sample)) continue;
        roster.ForEach([&](Component& component) {
            if (Counts(component.GetGameObject(), inactive)) found.push_back(&component);
        });
    }
    // Sorting by Id makes the order independent of how the classes are arranged.
    std::ranges::sort(found, {}, &Component::Id);
    return found;
}

}  // namespace Engine

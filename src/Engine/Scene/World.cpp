/*
 * Owns the loaded scenes and carries loading, unloading and destruction through in steps. Loads
 * and unloads wait as jobs that AdvanceOperations moves along, while delayed destructions wait
 * with a due time for FinishFrame. What has been buried keeps its memory until FinishFrame empties
 * the graveyard, so pointers gathered earlier in the frame can still be asked whether their
 * objects are alive. Components are also listed by class, for the searches.
 */
#include "Engine/Scene/World.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/LargePages.h"
#include "Engine/Scene/Assembly.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Search.h"

namespace Engine {

std::vector<Ref<Scene>> World::Loaded() const {
    std::vector<Ref<Scene>> loaded;
    loaded.reserve(scenes.size());
    for (const auto& scene : scenes) loaded.emplace_back(*scene);
    return loaded;
}

Scene& World::Active() {
    // Without a chosen scene the first one serves, and if there is none, one is made. The fallback
    // isn't stored as the choice.
    if (active) return *active;
    return scenes.empty() ? AddScene("Untitled") : *scenes.front();
}

Scene& World::AddScene(std::string path) {
    return *scenes.emplace_back(std::make_unique<Scene>(std::move(path)));
}

void World::MoveToRoot(GameObject& object, Scene& scene) {
    // This makes it a root of its present scene, where it stands in the world. A dying object
    // isn't moved, hence the test that follows.
    object.GetTransform().SetParent(nullptr);
    if (object.dying) return;
    // Taken off the old roots while `object.scene` still names that scene.
    std::erase(object.scene->roots, object.transform);
    object.JoinScene(scene);
    scene.roots.push_back(object.transform);
}

Ref<Scene> World::LoadNow(const std::string& path) {
    return Activate(path, ReadSceneBlueprint(path));
}

std::shared_ptr<SceneOperation> World::BeginLoad(std::string path) {
    // Nothing is read yet. The caller shares the operation with the job, and can watch its
    // progress or hold back its activation.
    jobs.push_back({.operation = std::make_shared<SceneOperation>(), .toLoad = std::move(path)});
    return jobs.back().operation;
}

std::shared_ptr<SceneOperation> World::BeginUnload(Ref<Scene> scene) {
    jobs.push_back({.operation = std::make_shared<SceneOperation>(), .toUnload = scene});
    return jobs.back().operation;
}

void World::AdvanceOperations() {
    std::vector<Job> current = std::exchange(jobs, {});  // a scene that wakes may ask for more
    for (Job& job : current) Advance(job);
    std::erase_if(current, [](const Job& job) { return job.operation->IsDone(); });
    // Unfinished jobs go ahead of those added meanwhile: if A and B ran, B finished and C was
    // asked for, the list is A, C.
    jobs.insert(jobs.begin(), current.begin(), current.end());
}

// A load takes at least two calls, one to read and one to build, and waits between them for as
// long as activation isn't allowed.
void World::Advance(Job& job) {
    SceneOperation& operation = *job.operation;
    if (job.toUnload) {
        // The outer optional tells an unload from a load; the inner Ref is empty if the scene has
        // gone in the meantime.
        if (*job.toUnload) Unload(**job.toUnload);
        operation.progress = 1;
    } else if (operation.progress < SceneOperation::ready) {
        job.description = ReadSceneBlueprint(job.toLoad);
        operation.progress = SceneOperation::ready;
    } else if (operation.allowActivation) {
        Activate(job.toLoad, job.description);
        // Behind a loading screen, where the moving of the heap costs nothing that shows.
        PutHeapOnLargePages();
        operation.progress = 1;
    }
}

Ref<Scene> World::Activate(const std::string& path, const std::optional<DataNode>& description) {
    // A scene that couldn't be read adds nothing to the list.
    if (!description) return {};
    Scene& scene = AddScene(path);
    Assembly::BuildScene(*description, scene);
    return scene;
}

void World::Empty(Scene& scene) {
    while (!scene.roots.empty()) scene.roots.back()->GetGameObject().TearDown();
}

void World::Unload(Scene& scene) {
    const auto owned = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    // The kept objects, the templates and scenes already unloaded aren't in the list, and are left
    // as they are.
    if (owned == scenes.end()) return;
    // Off the list first, so that whatever its dying objects make goes elsewhere.
    Bury(std::move(*owned));
    scenes.erase(owned);
    // Cleared before the objects are torn down, so that Active no longer answers with this scene.
    // The graveyard keeps `scene` valid through the rest.
    if (active == &scene) active = nullptr;
    Empty(scene);
    scene.Expire();
}

void World::DestroyLater(Ref<Object> target, float delay) {
    // With no delay, it is due at the next FinishFrame.
    if (target) doomed.push_back({target, Time::Now() + delay});
}

void World::DestroyNow(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) return object->TearDown();
    auto* component = dynamic_cast<Component*>(&target);
    // A component already being torn down is not torn down twice.
    if (!component || component->dying) return;
    if (component == &component->GetTransform()) {
        return Log::Error("{}: a transform can't be destroyed without its object",
                          component->gameObject->Path());
    }
    component->TearDown();
    // The teardown may itself have ended the component, so it is removed only if still alive.
    if (component->IsAlive()) component->gameObject->Remove(*component);
}

// Freeing objects may bury more, so the graveyard is swapped out and cleared until it stays empty.
void World::FinishFrame() {
    // By index: one destruction may order others.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // A copy, since a destruction that adds to the list may move its storage.
        const Doomed next = doomed[i];
        if (next.target && next.time <= Time::Now()) DestroyNow(*next.target);
    }
    // Goes by the target, not the time: this also drops entries whose object was destroyed some
    // other way, and keeps those not yet due.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
    while (!graveyard.empty()) std::exchange(graveyard, {}).clear();
}

void World::NotifyPause(bool paused) {
    for (Component* component : FindComponents(IsA<Component>, Inactive::Skip)) {
        // An earlier callback may have destroyed this one since the list was gathered.
        if (component->IsAlive()) Guarded(*component, [&] { component->OnApplicationPause(paused); });
    }
}

void World::NotifyQuit() {
    for (Component* component : FindComponents(IsA<Component>, Inactive::Include)) {
        // Inactive ones are told too, but not those that never woke.
        if (component->IsAlive() && component->awake)
            Guarded(*component, [&] { component->OnApplicationQuit(); });
    }
}

void World::DestroyEverything() {
    jobs.clear();
    // Teardown may create objects in a new scene or among the kept, so both are emptied until
    // neither has any left.
    while (!scenes.empty() || !kept.roots.empty()) {
        while (!scenes.empty()) Unload(*scenes.back());
        Empty(kept);
    }
    Empty(templates);
    FinishFrame();
}

void World::Enlist(Component& component) {
    // The typeid of a reference gives the object's actual class, so a component is listed under
    // that alone and not under its bases. Retire must run before destruction begins, when typeid
    // would no longer give the same class.
    componentsByClass[typeid(component)].Add(&component);
}

void World::Retire(Component& component) {
    componentsByClass[typeid(component)].Remove(&component);
    component.Expire();
}

}  // namespace Engine

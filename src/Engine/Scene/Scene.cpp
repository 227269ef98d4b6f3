/*
 * Lists a scene's roots and gives game code free functions for handling scenes. Apart from Find,
 * which searches the loaded list itself, and Exists, which asks Content, the functions in Scenes
 * pass straight on to the one global World, which holds the state.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Assets/Content.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/World.h"

namespace Engine {

// The result is a separate list, so a caller can go through it while objects join or leave the
// scene's own roots.
std::vector<Ref<GameObject>> Scene::Roots() const {
    std::vector<Ref<GameObject>> found;
    found.reserve(roots.size());
    for (const Transform* root : roots) found.emplace_back(root->GetGameObject());
    return found;
}

namespace Scenes {

std::vector<Ref<Scene>> Loaded() {
    return Global<World>().Loaded();
}

// The path must match exactly; if two loaded scenes share it, the one that came first is returned.
Ref<Scene> Find(std::string_view path) {
    for (const Ref<Scene>& scene : Loaded()) {
        if (scene->Path() == path) return scene;
    }
    return {};
}

Scene& Active() {
    return Global<World>().Active();
}

void SetActive(Scene& scene) {
    Global<World>().SetActive(scene);
}

Scene& CreateEmpty(std::string name) {
    return Global<World>().AddScene(std::move(name));
}

bool Exists(std::string_view path) {
    return Global<Content>().Locate(path, Content::sceneExtension).has_value();
}

Ref<Scene> Load(std::string_view path) {
    return Global<World>().LoadNow(std::string(path));
}

std::shared_ptr<SceneOperation> LoadAsync(std::string path) {
    return Global<World>().BeginLoad(std::move(path));
}

std::shared_ptr<SceneOperation> UnloadAsync(Ref<Scene> scene) {
    return Global<World>().BeginUnload(scene);
}

void MoveTo(Scene& scene, GameObject& object) {
    Global<World>().MoveToRoot(object, scene);
}

}  // namespace Scenes
}  // namespace Engine

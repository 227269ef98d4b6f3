#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Names.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

/// Objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string path) : path(std::move(path)) {}

    /// The content path that it was loaded from, or the name that it was created with.
    const std::string& Path() const { return path; }

    std::string Name() const { return std::string(BareName(path)); }

    std::vector<Ref<GameObject>> Roots() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    std::string path;
    std::vector<Transform*> roots;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
};

/// A load or an unload that goes on across frames. A routine can await it.
class SceneOperation final : public Wait {
public:
    /// The progress at which a load has read its file and needs only to be activated.
    static constexpr float ready = 0.9f;

    float Progress() const { return progress; }
    bool IsDone() const { return progress == 1; }
    bool KeepWaiting() override { return !IsDone(); }

    /// While false, a load stays at `ready` and none of its objects exists.
    bool allowActivation = true;

private:
    friend class World;
    float progress = 0;
};

namespace Scenes {

/// In the order they came. The objects kept across loads are in none of them.
std::vector<Ref<Scene>> Loaded();
Ref<Scene> Find(std::string_view path);

/// Where new root objects go: the oldest loaded scene, unless another was chosen.
Scene& Active();
void SetActive(Scene& scene);

Scene& CreateEmpty(std::string name);

/// Whether the content has a scene at this path.
bool Exists(std::string_view path);

/// Adds a scene to those loaded. A missing or broken file is logged and yields no scene; the
/// asynchronous form still runs its course, so nobody waits for ever.
Ref<Scene> Load(std::string_view path);
std::shared_ptr<SceneOperation> LoadAsync(std::string path);
std::shared_ptr<SceneOperation> UnloadAsync(Ref<Scene> scene);

/// Makes the object a root of that scene.
void MoveTo(Scene& scene, GameObject& object);

}  // namespace Scenes
}  // namespace Engine

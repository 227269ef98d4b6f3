#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/DataNode.h"
#include "Engine/Core/Roster.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

/// Owns the scenes, and sees loading and destruction through. The game reaches it by way of Scenes,
/// Destroy and the searches.
class World {
public:
    std::vector<Ref<Scene>> Loaded() const;
    Scene& Kept() { return kept; }
    Scene& Templates() { return templates; }
    Scene& Active();
    void SetActive(Scene& scene) { active = scene; }
    Scene& AddScene(std::string path);
    void MoveToRoot(GameObject& object, Scene& scene);

    Ref<Scene> LoadNow(const std::string& path);
    std::shared_ptr<SceneOperation> BeginLoad(std::string path);
    std::shared_ptr<SceneOperation> BeginUnload(Ref<Scene> scene);

    /// Takes each load and unload one step further.
    void AdvanceOperations();

    void DestroyLater(Ref<Object> target, float delay);
    void DestroyNow(Object& target);

    /// Destroys what is due, then frees all that was destroyed. Nothing may be executing.
    void FinishFrame();

    void NotifyPause(bool paused);
    void NotifyQuit();
    void DestroyEverything();

    using ComponentIndex = std::unordered_map<std::type_index, Roster<Component>>;
    ComponentIndex& ComponentsByClass() { return componentsByClass; }
    void Enlist(Component& component);
    void Retire(Component& component);

    /// Keeps a destroyed object's memory until the frame is over.
    void Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }

private:
    struct Job {
        std::shared_ptr<SceneOperation> operation;
        std::string toLoad;
        std::optional<DataNode> description;
        std::optional<Ref<Scene>> toUnload;
    };
    struct Doomed {
        Ref<Object> target;
        double time;
    };

    void Advance(Job& job);
    Ref<Scene> Activate(const std::string& path, const std::optional<DataNode>& description);
    void Empty(Scene& scene);
    void Unload(Scene& scene);

    Scene kept{"Kept"};
    Scene templates{"Templates"};
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> active;
    std::vector<Job> jobs;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
    ComponentIndex componentsByClass;
};

}  // namespace Engine

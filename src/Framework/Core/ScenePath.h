#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Scene.h"
#include "Framework/Prelude.h"

/// Names a scene that is loaded on request. In data, just the path.
struct ScenePath {
    enum class Mode { Single, Additive };

    static bool IsSceneValidButNotLoaded(const ScenePath& scenePath);

    /// Loading it as the single scene also unloads all that are loaded now.
    std::shared_ptr<SceneOperation> Load(Mode mode) const;

    const std::string& ToString() const { return path; }
    std::size_t GetHashCode() const { return path.empty() ? 0 : std::hash<std::string>()(path) * 397; }
    bool operator==(const ScenePath&) const = default;

    std::string path;
};

void Read(const DataNode& node, ScenePath& value, const ReadContext&);

namespace Kvo {

/// Names an object that may be in a scene loaded later. In data, just the name or the path.
class SceneObjectByPath {
public:
    /// Searches the active objects until it has found one, and again once that is destroyed.
    Ref<GameObject> Get() const;

    /// Given none, does nothing.
    void Set(Ref<GameObject> object);

    /// Whether it names nothing, or something that is there.
    bool IsValid() const { return gameobjectName.empty() || Get(); }

    std::string gameobjectName;

private:
    mutable Ref<GameObject> gameObject;
};

void Read(const DataNode& node, SceneObjectByPath& value, const ReadContext&);
void CopyValue(SceneObjectByPath& to, const SceneObjectByPath& from, const Remap&);

}  // namespace Kvo

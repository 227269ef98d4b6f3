/*
 * Loads scenes by path and finds scene objects by name. An object reference keeps what it has
 * found beside the name, and only the name is read from data or copied.
 */
#include "Framework/Core/ScenePath.h"

#include "Engine/Assets/Content.h"
#include "Engine/Scene/Search.h"

bool ScenePath::IsSceneValidButNotLoaded(const ScenePath& scenePath) {
    return !scenePath.path.empty() && Scenes::Exists(scenePath.path) && !Scenes::Find(scenePath.path);
}

std::shared_ptr<SceneOperation> ScenePath::Load(Mode mode) const {
    if (mode == Mode::Single) {
        // Only the scenes loaded at this moment are asked to unload; the new one is requested
        // afterwards and so isn't among them.
        for (const Ref<Scene>& scene : Scenes::Loaded()) Scenes::UnloadAsync(scene);
    }
    return Scenes::LoadAsync(path);
}

void Read(const DataNode& node, ScenePath& value, const ReadContext&) {
    if (!node.Text().empty()) Global<Content>().Require(node, "scene", Content::sceneExtension);
    value.path = node.Text();
}

namespace Kvo {

Ref<GameObject> SceneObjectByPath::Get() const {
    if (!gameObject && !gameobjectName.empty()) gameObject = FindObject(gameobjectName);
    return gameObject;
}

void SceneObjectByPath::Set(Ref<GameObject> object) {
    if (!object) return;
    gameObject = object;
    gameobjectName = object->Name();
}

void Read(const DataNode& node, SceneObjectByPath& value, const ReadContext&) {
    value.gameobjectName = node.Text();
}

void CopyValue(SceneObjectByPath& to, const SceneObjectByPath& from, const Remap&) {
    // The object that the source has found is not passed on, so the copy can find its own by the
    // name.
    to.gameobjectName = from.gameobjectName;
}

}  // namespace Kvo

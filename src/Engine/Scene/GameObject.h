#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Schema.h"
#include "Engine/Scene/ComponentCast.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

class Scene;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named node of a scene, holding a transform and any number of other components.
class GameObject final : public Object {
public:
    static void Describe(Schema<GameObject>& schema);

    /// A new, active object below `parent`, or at the root of the active scene.
    static GameObject& Create(std::string name, Ref<Transform> parent = {});

    /// The same with a RectTransform, for an interface element.
    static GameObject& CreateRect(std::string name, Ref<Transform> parent = {});

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    /// "/Root/Child/Name".
    std::string Path() const;

    Scene& GetScene() const { return *scene; }
    Transform& GetTransform() const { return *transform; }

    /// Whether it is a part of a template: never active, never found, there to be copied.
    bool IsTemplate() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// On an active object, the component has woken and been enabled by the time this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    /// Its components, the transform first. Valid until one is added or destroyed.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (auto* found = ComponentCast<T>(*component)) return found;
        }
        return {};
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        for (const auto& component : components) {
            if (auto* match = ComponentCast<T>(*component)) found.emplace_back(match);
        }
        return found;
    }

    /// On this object, whether active or not, or else on the nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !transform->Parent() ? own
                                           : transform->Parent()->GetGameObject().GetComponentInParent<T>();
    }

    /// On this object, whether active or not, and on its descendants, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const GameObject* object : Hierarchy(inactive)) {
            for (const Ref<T>& match : object->GetComponents<T>()) found.push_back(match);
        }
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        for (const GameObject* object : Hierarchy(inactive)) {
            if (const Ref<T> found = object->GetComponent<T>()) return found;
        }
        return {};
    }

    /// This object and its descendants, depth first. Skipping leaves out branches that are switched off.
    std::vector<GameObject*> Hierarchy(Inactive inactive = Inactive::Include);

private:
    friend class Assembly;
    friend class Transform;
    friend class World;

    GameObject() = default;

    /// Makes an object that stays inactive, whatever its switch says, until it is unsealed.
    static GameObject& CreateSealed(const TypeInfo& transformType, Scene& scene, Transform* parent);
    void Unseal();

    void RefreshActivity();
    static void Notify(const std::vector<Component*>& affected);
    void PropagateActivity(std::vector<Component*>& affected);
    void JoinScene(Scene& other);
    void TearDown();
    void Remove(Component& component);

    std::string name;
    std::string tag;
    Layer layer;
    Scene* scene = nullptr;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool sealed = true;
    bool dying = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

/// Destroys an object with its descendants, or a single component, at the end of the frame: this
/// frame, or the one in which `delay` scaled seconds are over. Given nothing, does nothing.
void Destroy(Ref<Object> target, float delay = 0);
void DestroyImmediate(Ref<Object> target);

/// Copies a template or a live object, with its descendants and their described fields, below
/// `parent` or to the root of the active scene. References within the original become references
/// within the copy, which keeps the name and the local placement, and is awake when this returns.
Ref<GameObject> Instantiate(const GameObject& original, Ref<Transform> parent = {});

/// Copies the whole object of `original`, and returns the component's counterpart.
Ref<Component> InstantiateComponent(const Component& original, Ref<Transform> parent);

template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Ref<Transform> parent = {}) {
    return InstantiateComponent(original, parent).template As<T>();
}

/// Makes the object a root that no unloading of scenes touches.
void KeepAcrossLoads(GameObject& object);

}  // namespace Engine

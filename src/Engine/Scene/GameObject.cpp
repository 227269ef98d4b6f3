/*
 * Builds, switches, moves and tears down the nodes of the scene tree. A scene's map owns the
 * objects, and each object owns its components. An object is born sealed, and so inactive; it is
 * given its transform and name, then unsealed. A change of activity has two steps:
 * PropagateActivity sets the flags down the branch and lists the components concerned, then Notify
 * calls them. TearDown takes the same path by sealing the object again, before it hands everything
 * to World.
 */
#include "Engine/Scene/GameObject.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "Engine/Core/Global.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

// The starting object is taken untested. Skip looks at each child's own switch, not at
// activeInHierarchy, so below an inactive start the children that are switched on are still found.
void Collect(GameObject& object, Inactive inactive, std::vector<GameObject*>& found) {
    found.push_back(&object);
    for (const Transform* child : object.GetTransform().Children()) {
        GameObject& below = child->GetGameObject();
        if (inactive == Inactive::Include || below.IsActiveSelf()) Collect(below, inactive, found);
    }
}

}  // namespace

ENGINE_REGISTER(GameObject);

void GameObject::Describe(Schema<GameObject>& schema) {
    schema.Field("name", &GameObject::name)
        .Field("tag", &GameObject::tag)
        .Field("layer", &GameObject::layer)
        .Property("active", &GameObject::IsActiveSelf, &GameObject::SetActive)
        .Method("SetActive", &GameObject::SetActive);
}

GameObject& GameObject::Create(std::string name, Ref<Transform> parent) {
    GameObject& object = CreateSealed(TypeOf<Transform>(), Scenes::Active(), parent.Get());
    object.name = std::move(name);
    object.Unseal();
    return object;
}

GameObject& GameObject::CreateRect(std::string name, Ref<Transform> parent) {
    GameObject& object = CreateSealed(TypeOf<RectTransform>(), Scenes::Active(), parent.Get());
    object.name = std::move(name);
    object.Unseal();
    return object;
}

GameObject& GameObject::CreateSealed(const TypeInfo& transformType, Scene& scene, Transform* parent) {
    if (parent && parent->GetGameObject().dying) {
        throw std::logic_error("nothing can be made below " + parent->GetGameObject().Path() + " any more");
    }
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject& object = *owned;
    object.scene = parent ? &parent->GetGameObject().GetScene() : &scene;
    object.scene->objects.emplace(&object, std::move(owned));
    if (parent) object.layer = parent->GetGameObject().layer;
    object.transform = &static_cast<Transform&>(object.AddComponent(transformType));
    // AddComponent copied the object's transform pointer while it was still null, so the
    // transform's link to itself is set here.
    object.transform->transform = object.transform;
    object.transform->parent = parent;
    object.transform->Siblings().push_back(object.transform);
    object.transform->OnParentChanged(Keep::Local);
    return object;
}

void GameObject::Unseal() {
    sealed = false;
    RefreshActivity();
}

std::string GameObject::Path() const {
    return (transform->parent ? transform->parent->GetGameObject().Path() : "") + "/" + name;
}

bool GameObject::IsTemplate() const {
    return scene == &Global<World>().Templates();
}

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActivity();
}

// The reference is to the component, not to its slot, so it outlasts a reallocation of the vector
// when a callback adds another. CatchUp comes last because it may run game code, which needs the
// links set above.
Component& GameObject::AddComponent(const TypeInfo& type) {
    if (dying) throw std::logic_error("no component can be added to " + Path() + " any more");
    Component& component = *components.emplace_back(type.Create<Component>());
    component.gameObject = this;
    component.transform = transform;
    HierarchyChanged();
    Global<World>().Enlist(component);
    component.CatchUp();
    return component;
}

Ref<Component> GameObject::GetComponent(const TypeInfo& type) const {
    const auto found =
        std::ranges::find_if(components, [&](const auto& own) { return type.isInstance(*own); });
    return found == components.end() ? nullptr : found->get();
}

std::vector<GameObject*> GameObject::Hierarchy(Inactive inactive) {
    std::vector<GameObject*> found;
    Collect(*this, inactive, found);
    return found;
}

void GameObject::RefreshActivity() {
    // Every flag is right before any component hears of it.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    Notify(affected);
}

// Activity is read afresh for each component, because a callback earlier in the list may have
// switched its object back.
void GameObject::Notify(const std::vector<Component*>& affected) {
    for (Component* component : affected) {
        if (!component->gameObject->activeInHierarchy) component->StopAllRoutines();
        component->CatchUp();
    }
}

void GameObject::PropagateActivity(std::vector<Component*>& affected) {
    const Transform* parent = transform->parent;
    const bool active =
        activeSelf && !sealed && (parent ? parent->GetGameObject().activeInHierarchy : !IsTemplate());
    // Descendants depend on this object only through activeInHierarchy, so an unchanged value ends
    // the walk. If A is switched off above B, which was off already, A's flag flips, B's stays
    // false, and nothing below B is visited.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const Transform* child : transform->children) child->GetGameObject().PropagateActivity(affected);
}

// Ownership moves as map nodes, so the objects keep their addresses. Inactive descendants go too.
// The early return relies on a branch lying wholly in one scene.
void GameObject::JoinScene(Scene& other) {
    if (scene == &other) return;
    for (GameObject* object : Hierarchy()) {
        other.objects.insert(object->scene->objects.extract(object));
        object->scene = &other;
    }
}

void GameObject::TearDown() {
    if (dying) return;
    // A descendant that is dying already is being seen to further up the call stack.
    std::vector<GameObject*> doomed = Hierarchy();
    std::erase_if(doomed, [](const GameObject* object) { return object->dying; });
    std::vector<Component*> parts;
    for (GameObject* object : doomed) {
        // Set on the whole branch before any callback runs: AddComponent and CreateSealed then
        // refuse, so no callback can create a part that these lists would miss.
        object->dying = true;
        for (const auto& component : object->components) parts.push_back(component.get());
    }

    // All are disabled before any is destroyed, and all can still be reached until every one has heard.
    sealed = true;
    RefreshActivity();
    for (Component* component : parts) component->TearDown();

    World& world = Global<World>();
    transform->Detach();
    HierarchyChanged();
    for (GameObject* object : doomed) {
        for (const auto& component : object->components) world.Retire(*component);
        object->Expire();
        world.Bury(std::move(object->scene->objects.extract(object).mapped()));
    }
}

// The component must belong to this object, as the search result is used unchecked. Ownership is
// handed over before the slot is erased; erasing a slot that still owned the component would
// delete it on the spot.
void GameObject::Remove(Component& component) {
    Global<World>().Retire(component);
    const auto owned = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    Global<World>().Bury(std::move(*owned));
    components.erase(owned);
    HierarchyChanged();
}

void Destroy(Ref<Object> target, float delay) {
    Global<World>().DestroyLater(target, delay);
}

void DestroyImmediate(Ref<Object> target) {
    if (target) Global<World>().DestroyNow(*target);
}

void KeepAcrossLoads(GameObject& object) {
    Global<World>().MoveToRoot(object, Global<World>().Kept());
}

}  // namespace Engine

/*
 * Makes game objects from blueprints or by copying existing ones. Build creates the objects
 * recursively, applies their own settings at once and notes each component with its entry in
 * `pending`; Finish later reads those fields, unseals the roots and notifies whatever became
 * active. Copy follows the same order for an existing hierarchy, with a Remap from originals to
 * copies in place of the pending list. Finish must come after the last Add, as it handles all
 * roots together.
 */
#include "Engine/Scene/Assembly.h"

#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/RectTransform.h"

namespace Engine {
namespace {

/// `fill`, or a map of: `anchor` [x, y] or `anchors` [left, bottom, right, top]; `pivot`; and either
/// `position` and `size`, or `inset` [left, bottom, right, top] from anchors that default to filling.
void ReadRect(const DataNode& node, RectTransform& rect) {
    const bool fill = node.IsScalar() && node.Text() == "fill";
    if (!fill) node.AllowOnly({"anchor", "anchors", "pivot", "position", "size", "inset"});

    // With neither `anchor` nor `anchors` given, `fill` and `inset` stretch over the whole parent,
    // and anything else is anchored to its centre.
    Vector4 anchors = fill || node.Find("inset") ? Vector4(0, 0, 1, 1) : Vector4(0.5f);
    if (const DataNode* anchor = node.Find("anchor"))
        anchors = {ReadAs<Vector2>(*anchor), ReadAs<Vector2>(*anchor)};
    if (const DataNode* box = node.Find("anchors")) anchors = ReadAs<Vector4>(*box);
    rect.SetAnchorMin({anchors.x, anchors.y});
    rect.SetAnchorMax({anchors.z, anchors.w});
    // Cleared for stretched anchors before `inset` and `size` are read, as either may still set
    // it.
    if (rect.AnchorMin() != rect.AnchorMax()) rect.SetSizeDelta({});

    if (const DataNode* pivot = node.Find("pivot")) rect.SetPivot(ReadAs<Vector2>(*pivot));
    if (const DataNode* inset = node.Find("inset")) {
        const auto sides = ReadAs<Vector4>(*inset);
        // Right and top are written as distances inwards, hence the signs: [10, 20, 30, 40] gives
        // the offsets (10, 20) and (-30, -40).
        rect.SetOffsets({sides.x, sides.y}, {-sides.z, -sides.w});
    }
    if (const DataNode* size = node.Find("size")) rect.SetSizeDelta(ReadAs<Vector2>(*size));
    if (const DataNode* position = node.Find("position"))
        rect.SetAnchoredPosition(ReadAs<Vector2>(*position));
}

/// An object's own entries, such as its name and its placement.
void ReadSetting(const DataNode& entry, GameObject& object) {
    // `children` is listed so that it passes as a known key, though Build reads it separately.
    static const std::vector<std::string> settings = {"name",     "active", "tag",  "layer",    "position",
                                                      "rotation", "scale",  "rect", "template", "children"};
    Transform& transform = object.GetTransform();
    if (const FieldInfo* own = TypeOf<GameObject>().FindField(entry.Key())) {
        own->read(&object, entry, {});
    } else if (entry.Key() == "rect") {
        // The cast holds because Build gives a RectTransform to each object whose blueprint has a
        // `rect`.
        ReadRect(entry, static_cast<RectTransform&>(transform));
    } else if (std::ranges::count(settings, entry.Key()) == 0) {
        entry.Fail(UnknownName("key", entry.Key(), settings));
    } else if (const FieldInfo* placement = TypeOf<Transform>().FindField(entry.Key())) {
        placement->read(&transform, entry, {});
    }
}

/// "AudioSource#jingle" is a second component of its type.
const TypeInfo& ComponentType(const DataNode& entry) {
    const TypeInfo& type = TypeInfo::Require(Split(entry.Key(), '#').front(), entry);
    // Transforms are refused because the object already got its own when it was created.
    const bool isTransform = &type == &TypeOf<Transform>() || &type == &TypeOf<RectTransform>();
    if (!type.isComponent || !type.create || isTransform)
        entry.Fail(type.name + " is no component that can be added");
    return type;
}

}  // namespace

std::vector<Ref<GameObject>> Assembly::BuildScene(const DataNode& blueprint, Scene& scene) {
    Assembly assembly;
    std::vector<Ref<GameObject>> built;
    for (const DataNode& root : blueprint.Items()) built.emplace_back(assembly.Add(root, scene));
    assembly.Finish();
    return built;
}

GameObject& Assembly::Add(const DataNode& blueprint, Scene& scene) {
    return *roots.emplace_back(&Build(blueprint, scene, nullptr));
}

GameObject& Assembly::Build(const DataNode& blueprint, Scene& scene, Transform* parent) {
    // A RectTransform passes down from parent to child, so objects under a canvas need no `rect`
    // of their own. For a root the parent is null and the cast gives null.
    const bool isRect =
        blueprint.Find("rect") || blueprint.Find("Canvas") || dynamic_cast<RectTransform*>(parent);
    GameObject& object =
        GameObject::CreateSealed(isRect ? TypeOf<RectTransform>() : TypeOf<Transform>(), scene, parent);
    // Only roots stay sealed, because Finish and Copy lift the seal from the root alone.
    object.sealed = parent == nullptr;
    for (const DataNode& entry : blueprint.Entries()) {
        // An entry that fails is left out by itself; the object keeps its other entries and its
        // children.
        SkipOnError([&] {
            if (!NamesComponent(entry)) return ReadSetting(entry, object);
            pending.push_back({&object.AddComponent(ComponentType(entry)), &entry});
        });
    }
    // Children come after the object's own entries, so `pending` lists a parent's components
    // before those of its descendants.
    if (const DataNode* children = blueprint.Find("children")) {
        for (const DataNode& child : children->Items()) Build(child, scene, &object.GetTransform());
    }
    return object;
}

void Assembly::Finish() {
    for (const auto& [component, fields] : pending) {
        const ReadContext context{&component->GetGameObject(), roots};
        SkipOnError([&] { TypeInfo::Of(*component).ReadFields(WholeObject(*component), *fields, context); });
    }
    // Activity is worked out for all roots before anything is notified, so code that runs for the
    // first root's components already finds the later roots unsealed.
    std::vector<Component*> affected;
    for (GameObject* root : roots) {
        root->sealed = false;
        root->PropagateActivity(affected);
    }
    GameObject::Notify(affected);
}

Ref<Component> Assembly::Copy(const Component& original, Transform* parent) {
    if (!original.IsAlive()) throw EmptyRefError();
    GameObject& root = original.GetGameObject();
    Remap remap;
    std::vector<std::pair<const Object*, Object*>> pairs;
    // Parents must come before their children here, since the parent of each copy is looked up
    // among the copies already made.
    for (const GameObject* from : root.Hierarchy()) {
        Transform* above = from == &root ? parent : remap(from->GetTransform().Parent()).Get();
        GameObject& to =
            GameObject::CreateSealed(TypeInfo::Of(from->GetTransform()), Scenes::Active(), above);
        to.sealed = from == &root;
        remap.Add(*from, to);
        pairs.emplace_back(from, &to);
        for (const auto& component : from->components) {
            const bool isTransform = component.get() == from->transform;
            // The new object came with a transform, so that one is paired with the original's
            // instead of adding a second.
            Component& copy = isTransform ? *to.transform : to.AddComponent(TypeInfo::Of(*component));
            remap.Add(*component, copy);
            pairs.emplace_back(component.get(), &copy);
        }
    }
    // Fields are copied once the remap is complete, so that a reference to an object later in the
    // hierarchy can also be turned towards its copy.
    for (const auto& [from, to] : pairs)
        TypeInfo::Of(*from).CopyFields(WholeObject(*to), WholeObject(*from), remap);

    const Ref<Component> counterpart = remap(Ref(&original)).As<Component>();
    counterpart->GetGameObject().Unseal();
    return counterpart;
}

Ref<GameObject> Instantiate(const GameObject& original, Ref<Transform> parent) {
    const Ref<Component> transform = InstantiateComponent(original.GetTransform(), parent);
    // An empty counterpart gives an empty result instead of being dereferenced.
    return transform ? &transform->GetGameObject() : nullptr;
}

Ref<Component> InstantiateComponent(const Component& original, Ref<Transform> parent) {
    return Assembly::Copy(original, parent.Get());
}

}  // namespace Engine

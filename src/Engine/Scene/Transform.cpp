/*
 * Keeps each object's local place and its links to parent and children, and works out world
 * matrices only when they are read. A changed setting wakes the component that sleeps on this
 * transform and marks the matrices from here down as stale; LocalToWorld then rebuilds what it
 * needs, ancestors first. World positions and rotations are turned into the parent's space before
 * they are stored. Changes of parent also raise a shared version number, by which cached answers
 * about the hierarchy know that they are out of date.
 */
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

Vector3 DivideOrZero(Vector3 a, Vector3 b) {
    // An axis divided by 0 gives 0, not infinity: (6, 4, 2) by (2, 0, 1) is (3, 0, 2).
    for (int i = 0; i < 3; ++i) a[i] = b[i] == 0 ? 0 : a[i] / b[i];
    return a;
}

/// To the bit, so that a setting that changes nothing leaves its cached matrix, and those below it, as
/// they are. Drawing reads them all each frame, so few stay stale, and marking a tree of them stale
/// again is a walk over scattered objects.
template <class T>
bool Unchanged(const T& held, const T& given) {
    // Comparing bits, 0 and -0 count as different, while a NaN with the same bits counts as
    // unchanged.
    return std::memcmp(&held, &given, sizeof(T)) == 0;
}

struct Hierarchy {
    std::uint64_t version = 0;
};

/// Who sleeps until which transform changes: few do, so the transforms keep only a flag.
struct Sleepers {
    std::unordered_map<const Transform*, Ref<Component>> byTransform;
};

}  // namespace

std::uint64_t HierarchyVersion() {
    return Global<Hierarchy>().version;
}

void HierarchyChanged() {
    ++Global<Hierarchy>().version;
}

ENGINE_REGISTER(Transform);

void Transform::Describe(Schema<Transform>& schema) {
    // Bound to the setters rather than the fields, so that a value that arrives through the schema
    // also marks matrices stale.
    schema.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 position) {
    if (Unchanged(localPosition, position)) return;
    localPosition = position;
    Changed();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (Unchanged(localRotation, rotation)) return;
    localRotation = rotation;
    Changed();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (Unchanged(localScale, scale)) return;
    localScale = scale;
    Changed();
}

Quaternion Transform::Rotation() const {
    // Not cached: each call walks up to the root.
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // Normalised so that rounding errors don't build up. Below a parent turned by 90 degrees, a
    // wanted 120 about the same axis is stored as 30.
    SetLocalRotation(glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation));
}

Vector3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

const Matrix4& Transform::LocalToWorld() const {
    if (stale) {
        Matrix4 local = glm::mat4_cast(localRotation);
        // Scaling the columns of the rotation applies the scale before the turn, as a full matrix
        // product would.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = Vector4(localPosition, 1);
        // The parent is brought up to date first, so a fresh transform never has a stale ancestor.
        // Invalidate counts on that.
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        stale = false;
    }
    return localToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes one level at a time from the root down, because a matrix with a zero scale has no
    // inverse. At position 1 with scale 2 and no turn, a parent-space 5 becomes (5 - 1) / 2 = 2.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::inverse(localRotation) * (inParent - localPosition), localScale);
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent == parent || GetGameObject().dying) return;
    // IsChildOf also holds for the transform itself, so this rules out every cycle. It throws
    // before anything has been altered.
    if (newParent && (newParent->IsChildOf(*this) || newParent->GetGameObject().dying)) {
        throw std::logic_error(GetGameObject().Path() + " can't move below " +
                               newParent->GetGameObject().Path());
    }

    // Read while the old parent is still linked, since all three are worked out through it.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    // Siblings depends on the parent: Detach must run before that changes, and push_back after.
    Detach();
    parent = newParent.Get();
    HierarchyChanged();
    if (parent) GetGameObject().JoinScene(parent->GetGameObject().GetScene());
    Siblings().push_back(this);
    Changed();
    if (keep == Keep::World) {
        // Written straight to the fields, as Changed has just done what the setters would do. A
        // world scale of 6 below a parent's 2 is stored as 3.
        localPosition = parent ? parent->InverseTransformPoint(position) : position;
        localScale = parent ? DivideOrZero(scale, parent->LossyScale()) : scale;
        SetRotation(rotation);
    }
    OnParentChanged(keep);
    GetGameObject().RefreshActivity();
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    Detach();
    auto& siblings = Siblings();
    // The index counts the siblings without this one: moving A to 2 in A B C D gives B C A D. An
    // index out of range goes to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

int Transform::Depth() const {
    int depth = 0;
    for (const Transform* above = parent; above; above = above->parent) ++depth;
    return depth;
}

Ref<Transform> Transform::Find(std::string_view path) {
    Transform* found = this;
    bool anyDepth = false;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            found = found->parent;
        } else if (!step.empty() && step != "." && step != "**") {
            found = found->FindBelow(step, anyDepth);
        }
        if (!found) break;
        anyDepth = step == "**";
    }
    return found;
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : GetGameObject().GetScene().roots;
}

Transform* Transform::FindBelow(std::string_view name, bool anyDepth) const {
    // Depth first: a match deep below the first child comes before the second child itself.
    for (Transform* child : children) {
        if (child->Name() == name) return child;
        if (Transform* deeper = anyDepth ? child->FindBelow(name, true) : nullptr) return deeper;
    }
    return nullptr;
}

void Transform::Detach() {
    // From the back: whole hierarchies are taken down last first.
    auto& siblings = Siblings();
    const auto place = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base lies one element further on, hence the step before converting. A
    // transform that isn't listed is left alone.
    if (place != siblings.rend()) siblings.erase(std::next(place).base());
}

Transform::~Transform() {
    // The map is keyed by address, so an entry must not outlive its transform.
    if (wakes) Global<Sleepers>().byTransform.erase(this);
}

void Transform::WakeOnChange(Ref<Component> component) {
    auto& sleepers = Global<Sleepers>().byTransform;
    // Set before the component is moved from. The flag is true exactly while the map has an entry,
    // which the `at` in Changed requires.
    wakes = static_cast<bool>(component);
    if (wakes) {
        sleepers[this] = std::move(component);
    } else {
        sleepers.erase(this);
    }
}

void Transform::Changed() {
    if (wakes) {
        if (Component* sleeper = Global<Sleepers>().byTransform.at(this).Get()) sleeper->Wake();
    }
    Invalidate();
}

void Transform::Invalidate() {
    // If this was stale already, so is everything below, and the walk can stop. Many moves between
    // two reads thus cost one walk.
    if (std::exchange(stale, true)) return;
    for (Transform* child : children) child->Invalidate();
}

}  // namespace Engine

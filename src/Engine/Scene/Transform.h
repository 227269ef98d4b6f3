#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Maths/Vector.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// What stays as it was when an object changes parent.
enum class Keep { World, Local };

/// Rises whenever an object changes parent, or gains or loses a component. What is worked out from an
/// object's ancestors and their components holds for as long as this stays the same.
std::uint64_t HierarchyVersion();
void HierarchyChanged();

/// Something worked out from the hierarchy, worked out again only once that has changed: for those
/// who would otherwise walk up through it every frame. References in it are Refs, which read as empty
/// once their targets are destroyed, as a fresh search would have found them.
template <class T>
class HierarchyCache {
public:
    template <class Work>
    const T& Get(Work&& work) const {
        if (version != HierarchyVersion()) {
            value = work();
            version = HierarchyVersion();
        }
        return value;
    }

private:
    mutable T value{};
    mutable std::uint64_t version = ~std::uint64_t{0};
};

/// An object's place in space and in the hierarchy. Every object has exactly one.
class Transform : public Component {
public:
    static void Describe(Schema<Transform>& schema);

    ~Transform() override;

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    virtual void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 Forward() const { return Rotation() * Axis::forward; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    /// The product of the scales down to here; exact unless a stretched ancestor is also turned.
    Vector3 LossyScale() const;

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }

    /// Along an axis that is scaled to nothing, the answer is 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    Ref<Transform> Parent() const { return parent; }

    /// Makes this the last child of `newParent`, in its scene; or, given none, a root where it is.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::World);

    /// Valid until the hierarchy changes: copy it before doing anything that may call game code.
    std::span<Transform* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const { return *children.at(index); }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Whether this is `ancestor` or lies below it.
    bool IsChildOf(const Transform& ancestor) const;

    /// How many ancestors it has: none for a root.
    int Depth() const;

    /// Has this transform wake that component (see Component::Sleep) whenever its own position,
    /// rotation, scale or parent changes; not when an ancestor moves. One at a time: none stops it.
    void WakeOnChange(Ref<Component> component);

    /// Follows names separated by "/", inactive objects too. ".." is the parent, "." changes nothing,
    /// and "**" lets the next name lie at any depth.
    Ref<Transform> Find(std::string_view path);

protected:
    virtual void OnParentChanged(Keep /*keep*/) {}

private:
    friend class GameObject;

    std::vector<Transform*>& Siblings() const;
    Transform* FindBelow(std::string_view name, bool anyDepth) const;
    void Detach();
    void Changed();
    void Invalidate();

    // A setting reads the flags and the children beside the field that it writes, to mark a tree stale
    // and wake what sleeps on it.
    mutable bool stale = true;  // if so, then so are all descendants
    bool wakes = false;         // something sleeps until it changes
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable Matrix4 localToWorld;
};

}  // namespace Engine

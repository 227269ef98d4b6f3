#pragma once

#include <string>

#include "Scripts/Projection/Anchor.h"

/// A component's field for places around its object: where people stand, where a balloon pops up. Data
/// writes one point or a list of them in place, and they get an Anchor that wakes after the field's owner.
/// Without points, every read gives none or zero.
class AnchorReference {
public:
    AnchorReference() = default;

    /// For a field that takes no more points than this.
    explicit AnchorReference(int maxCount) : limit(maxCount) {}

    Ref<Anchor> GetAnchor() const { return anchor; }
    void SetAnchor(Ref<Anchor> value) { anchor = value; }
    void RemoveAnchor() { DestroyImmediate(anchor); }

    /// Gives the owner's object an anchor, if this has none yet.
    void Add(const Component& owner, AnchorPointPtr point);

    int Count() const { return anchor ? anchor->Count() : 0; }
    int Length() const { return Count(); }
    int MaxCount() const { return anchor ? anchor->maxCount : 0; }
    void SetMaxCount(int count);

    AnchorPointPtr operator[](int index) const { return anchor ? (*anchor)[index] : nullptr; }
    AnchorPointPtr Modulo(int index) const { return Count() > 0 ? (*anchor)[index % Count()] : nullptr; }
    AnchorPointPtr First() const { return (*this)[0]; }

    /// Those of the first point.
    Vector2 ScreenOffset() const { return First() ? First()->ScreenOffset() : Vector2(); }
    Vector2 ScreenPosition() const { return First() ? First()->ScreenPosition() : Vector2(); }
    Vector3 WorldPosition() const { return First() ? First()->WorldPosition() : Vector3(); }
    Vector3 WorldDirection() const { return First() ? First()->WorldDirection() : Vector3(); }
    void SetScreenOffset(Vector2 offset);

    AnchorPointPtr NearestNavmeshPoint(const Component& character) const;
    AnchorPointPtr FarthestNavmeshPoint(const Component& character) const;
    AnchorPointPtr NearestWorldPoint(Vector3 position) const;

    std::string ToString() const;

    friend void Read(const DataNode& node, AnchorReference& reference, const ReadContext& context) {
        reference.ReadPoints(node, context);
    }

    friend void CopyValue(AnchorReference& to, const AnchorReference& from, const Remap& remap) {
        to.anchor = remap(from.anchor);
    }

private:
    void CreateAnchor(GameObject& object);
    void ReadPoints(const DataNode& node, const ReadContext& context);

    Ref<Anchor> anchor;
    int limit = Anchor::unlimited;
};

#pragma once

#include <limits>
#include <vector>

#include "Scripts/Projection/AnchorPoint.h"

/// Holds the points of one AnchorReference, beside the component that has that field, and projects them
/// again whenever the projection may have changed. A search that finds nothing gives none.
class Anchor : public Component {
public:
    static constexpr int unlimited = std::numeric_limits<int>::max();

    static void Describe(Schema<Anchor>& schema);

    /// None out of range.
    AnchorPointPtr operator[](int index) const {
        return index >= 0 && index < Count() ? points[index] : nullptr;
    }
    int Count() const { return static_cast<int>(points.size()); }

    /// Throws std::out_of_range when it is full.
    void Add(AnchorPointPtr point);
    void Remove(int index);

    /// Projects the points from where the object is now. Call it after moving the object.
    void InitAnchorPoints();

    /// By the length of the walk, among the points that the character can reach; the first of equals.
    AnchorPointPtr NearestNavmeshPoint(const Component& character) const;
    AnchorPointPtr FarthestNavmeshPoint(const Component& character) const;

    /// As the crow flies; the last of equals.
    AnchorPointPtr NearestWorldPoint(Vector3 position) const;

    int maxCount = unlimited;

private:
    friend class AnchorReference;

    using SelectionDelegate = bool (*)(float bestLength, float length);

    void Awake() override { InitAnchorPoints(); }
    void OnEnable() override;
    void OnDisable() override;
    AnchorPointPtr ConditionalNavmeshPoint(const Component& character, SelectionDelegate isBetter) const;

    std::vector<AnchorPointPtr> points;
};

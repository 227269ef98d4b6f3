#pragma once

#include <array>

#include "Engine/Maths/Rect.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

/// The transform of an interface element: a rectangle anchored in its parent's. The anchors are
/// fractions of the parent's rectangle; where they lie apart, the element stretches with it. Every
/// change shows at once, here and in all descendants.
class RectTransform : public Transform {
public:
    static void Describe(Schema<RectTransform>& schema);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }

    /// The point of its own rectangle, as a fraction, that it is placed by and turns about.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Change(pivot, value); }

    /// Where the pivot lies, measured from the same fraction of the box between the anchors.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }

    /// How much larger it is than the box between the anchors: its size, when they coincide.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }

    /// The lower left corner measured from the lower anchor, and the upper right from the upper.
    void SetOffsets(Vector2 min, Vector2 max);

    /// In its own space, whose origin is the pivot.
    const Rect& GetRect() const { return rect; }

    /// Gives it this size whatever the anchors are.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorBox().Size()); }

    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

    void SetLocalPosition(Vector3 position) override;

private:
    void OnParentChanged(Keep keep) override;
    Rect AnchorBox() const;
    Vector2 AnchorPoint() const;
    void Change(Vector2& setting, Vector2 value);
    void Place();

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100};
    Rect rect{-50, -50, 100, 100};
};

}  // namespace Engine

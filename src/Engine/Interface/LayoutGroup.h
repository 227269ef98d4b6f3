#pragma once

#include <vector>

#include "Engine/Interface/Layout.h"
#include "Engine/Interface/LayoutElement.h"

namespace Engine {

/// Places its active children, from the left and from the top. It takes their anchors over.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    Vector4 padding;          // left, bottom, right, top
    Vector2 alignment{0.5f};  // where the children gather if there is room to spare, as with an anchor

protected:
    std::vector<RectTransform*> Members() const;
    float Padding(Dimension dimension) const { return padding[dimension] + padding[dimension + 2]; }
    float Room(Dimension dimension) const { return GetRect().Size()[dimension] - Padding(dimension); }

    /// How far from the left or the top edge something of this size begins, once aligned.
    float AlignedStart(Dimension dimension, float size) const;
    static void Place(RectTransform& member, Dimension dimension, float start, float size);

private:
    bool ArrangesChildren() const override { return true; }
};

/// A row or a column. Its children keep their sizes, except in a dimension that it controls: along the
/// line they then get what they ask for, as far as there is room, and across it they fill the group.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Schema<LineLayout>& schema);

    float PreferredSize(Dimension dimension) override;

    float spacing = 0;
    bool reverse = false;  // the last child first: from the right of a row, the bottom of a column
    bool controlWidth = false;
    bool controlHeight = false;

protected:
    explicit LineLayout(Dimension direction) : direction(direction) {}

private:
    void Arrange(Dimension dimension) override;
    void ArrangeAlong();
    bool Controls(Dimension dimension) const {
        return dimension == horizontal ? controlWidth : controlHeight;
    }
    LayoutSize Measure(const RectTransform& member, Dimension dimension) const;

    Dimension direction;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(horizontal) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(vertical) {}
};

/// Equal cells, filled row by row.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    float PreferredSize(Dimension dimension) override;

    Vector2 cellSize{100};
    Vector2 spacing;
    int columns = 0;  // 0: as many as fit

private:
    void Arrange(Dimension dimension) override;
    int ColumnsFor(int cells) const;
    float Extent(Dimension dimension, int cells) const;
};

}  // namespace Engine

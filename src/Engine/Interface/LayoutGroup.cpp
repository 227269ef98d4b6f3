/*
 * Arranges the children of a group as a row, a column or a grid. PreferredSize tells an outer
 * layout how much room the group would like, and Arrange hands out the room that it really has,
 * one dimension at a time. Both go through Members, so they agree on which children count, and all
 * positions end in Place, which measures from the group's left or top edge.
 */
#include "Engine/Interface/LayoutGroup.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER(HorizontalLayout);
ENGINE_REGISTER(VerticalLayout);
ENGINE_REGISTER(GridLayout);

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (Transform* child : GetTransform().Children()) {
        auto* member = ComponentCast<RectTransform>(*child);
        if (!member || !child->GetGameObject().IsActiveSelf()) continue;
        const Ref<LayoutElement> rule = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement cannot exclude its object.
        if (!rule || !rule->IsEnabled() || !rule->ignoreLayout) members.push_back(member);
    }
    return members;
}

float LayoutGroup::AlignedStart(Dimension dimension, float size) const {
    const float spare = Room(dimension) - size;
    // Vertical starts count down from the top, whereas alignment.y grows upward, hence the flip.
    // With 40 to spare, an alignment.y of 1 adds nothing to the top padding, and 0.25 adds 30.
    return dimension == horizontal ? padding.x + spare * alignment.x : padding.w + spare * (1 - alignment.y);
}

void LayoutGroup::Place(RectTransform& member, Dimension dimension, float start, float size) {
    const Vector2 upperLeft{0, 1};
    // Read before the anchors move, because the size of a stretched rectangle depends on them.
    // With both anchors on one point, the size delta is the size itself.
    Vector2 sizes = member.GetRect().Size();
    sizes[dimension] = size;
    member.SetAnchorMin(upperLeft);
    member.SetAnchorMax(upperLeft);
    member.SetSizeDelta(sizes);

    Vector2 position = member.AnchoredPosition();
    // The position is that of the pivot, with y growing upward. A start of 10, a size of 40 and a
    // pivot of 0.5 give -10 - 40 + 20 = -30 vertically, and 30 horizontally.
    position[dimension] =
        (dimension == horizontal ? start : -start - size) + size * member.Pivot()[dimension];
    member.SetAnchoredPosition(position);
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Inherit<LayoutGroup>()
        .Field("spacing", &LineLayout::spacing)
        .Field("reverse", &LineLayout::reverse)
        .Field("controlWidth", &LineLayout::controlWidth)
        .Field("controlHeight", &LineLayout::controlHeight);
}

float LineLayout::PreferredSize(Dimension dimension) {
    float size = 0;
    float gap = 0;
    for (const RectTransform* member : Members()) {
        const float own = Measure(*member, dimension).preferred;
        size = dimension == direction ? size + gap + own : std::max(size, own);
        gap = spacing;
    }
    return size + Padding(dimension);
}

void LineLayout::Arrange(Dimension dimension) {
    if (dimension == direction) return ArrangeAlong();
    for (RectTransform* member : Members()) {
        const float size = Controls(dimension) ? Room(dimension) : member->GetRect().Size()[dimension];
        Place(*member, dimension, AlignedStart(dimension, size), size);
    }
}

void LineLayout::ArrangeAlong() {
    std::vector<RectTransform*> members = Members();
    if (reverse) std::ranges::reverse(members);
    std::vector<LayoutSize> wishes;
    // Starting one spacing short leaves gaps only between members: three of them add three
    // spacings, of which two remain.
    LayoutSize total{-spacing, -spacing, 0};
    for (const RectTransform* member : members) {
        const LayoutSize& wish = wishes.emplace_back(Measure(*member, direction));
        total.min += wish.min + spacing;
        total.preferred += wish.preferred + spacing;
        total.flexible += wish.flexible;
    }

    const float room = Room(direction);
    const float slack = total.preferred - total.min;
    // The part of the way from minimum to preferred size that there is room for. Two members
    // asking for 20 to 80 each, in a room of 100 without spacing, have a slack of 120 and get half
    // of it, so each becomes 50 wide. In less room than the minimum this is 0, and the line
    // overflows.
    const float granted = slack > 0 ? std::clamp((room - total.min) / slack, 0.f, 1.f) : 1;
    // Room beyond the preferred sizes is split by flexibility: 40 left over for members with 1 and
    // 3 gives them 10 and 30 more.
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.f) / total.flexible : 0;
    float start = AlignedStart(direction, total.min + slack * granted + share * total.flexible);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float size = glm::mix(wishes[i].min, wishes[i].preferred, granted) + share * wishes[i].flexible;
        Place(*members[i], direction, start, size);
        start += size + spacing;
    }
}

LayoutSize LineLayout::Measure(const RectTransform& member, Dimension dimension) const {
    const float own = member.GetRect().Size()[dimension];
    return Controls(dimension) ? LayoutSize::Of(member, dimension) : LayoutSize{own, own, 0};
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Inherit<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns);
}

float GridLayout::PreferredSize(Dimension dimension) {
    // Unless the columns are fixed, their number follows from the present width, so the height is
    // only right once the width is settled.
    return Extent(dimension, static_cast<int>(Members().size())) + Padding(dimension);
}

void GridLayout::Arrange(Dimension dimension) {
    const std::vector<RectTransform*> members = Members();
    const int cells = static_cast<int>(members.size());
    const int across = ColumnsFor(cells);
    const float start = AlignedStart(dimension, Extent(dimension, cells));
    for (int i = 0; i < cells; ++i) {
        // Whole-number division picks the cell: with three columns, member 5 goes to column 2 of
        // row 1, both counted from 0.
        const Vector2 offset = Vector2(i % across, i / across) * (cellSize + spacing);
        Place(*members[i], dimension, start + offset[dimension], cellSize[dimension]);
    }
}

int GridLayout::ColumnsFor(int cells) const {
    constexpr float rounding = 0.01f;
    // The last column needs no spacing after it, so one is added to the room: 320 holds three
    // cells of 100 with gaps of 10, as 330 / 110 = 3. The small extra keeps an exact fit from
    // being rounded down to one column fewer.
    const float fitting = (Room(horizontal) + spacing.x + rounding) / std::max(cellSize.x + spacing.x, 1.f);
    // At least 1 even without cells, since callers divide by it.
    return std::max(std::min(columns > 0 ? columns : static_cast<int>(fitting), cells), 1);
}

float GridLayout::Extent(Dimension dimension, int cells) const {
    if (cells == 0) return 0;
    const int across = ColumnsFor(cells);
    // Rows are rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. The spacing after the
    // last cell is taken off again.
    return (Vector2(across, (cells + across - 1) / across) * (cellSize + spacing) - spacing)[dimension];
}

}  // namespace Engine

/*
 * Arranges the active child rectangles of an object in a grid, a row or a column. Each layout
 * measures its block of children, asks for the aligned start of that block inside the padding,
 * then steps through the children and places them one by one. Positions are worked out from the
 * top left with y growing downwards, and are converted to anchored positions at the last step.
 * Applying a layout overwrites the children's anchors, size and position, while measuring the
 * preferred size changes nothing.
 */
#include "platform/ui/layout_group.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Column (x) and row (y) fractions of a TextAnchor: 0 left/top, 1 right/bottom.
Vec2 AlignmentFractions(TextAnchor anchor) {
    // Relies on the anchors being numbered row by row, three to a row: index 5 gives column 2 and
    // row 1, so {1, 0.5}, the right edge at middle height.
    int index = static_cast<int>(anchor);
    return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

// Rounds up so that a partly filled line still counts: 7 items in lines of 3 need 3 lines. A
// divisor of zero gives 0.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

}  // namespace

ZS_REGISTER_COMPONENT(GridLayoutGroup);
ZS_REGISTER_COMPONENT(HorizontalLayoutGroup);
ZS_REGISTER_COMPONENT(VerticalLayoutGroup);

void LayoutGroup::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Padding);
    ZS_FIELD(v, ChildAlignment);
}

RectTransform* LayoutGroup::Own() const { return GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    // Inactive children are left out and take up no slot. Only the child's own flag is asked, so
    // the list stays the same when a parent is inactive.
    for (GameObject* child : GetGameObject().Children())
        if (auto* rect = child->GetComponent<RectTransform>(); rect && child->ActiveSelf()) children.push_back(rect);
    return children;
}

Vec2 LayoutGroup::AlignedStart(Vec2 size) const {
    RectTransform* own = Own();
    Vec2 area = own ? own->Rect().Size() : Vec2{0, 0};
    Vec2 available{area.x - Padding.Left - Padding.Right, area.y - Padding.Top - Padding.Bottom};
    Vec2 fraction = AlignmentFractions(ChildAlignment);
    // The fraction shares out the space left over: an area 100 wide with padding 10 on both sides
    // and a centred block of 40 starts at 10 + (80 - 40) * 0.5 = 30. A block larger than the area
    // makes the leftover negative, so a centred one sticks out on both sides.
    return {Padding.Left + (available.x - size.x) * fraction.x, Padding.Top + (available.y - size.y) * fraction.y};
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    // With both anchors on the parent's top left corner the parent's size adds nothing, so the
    // size delta below is the child's actual size.
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(size);
    Vec2 pivot = child.Pivot();
    // Moves from the top left corner to the pivot and turns y upwards: top left (10, 20) with size
    // (100, 40) and a central pivot gives (60, -40).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    ZS_FIELD(v, CellSize);
    ZS_FIELD(v, Spacing);
    ZS_FIELD(v, StartAxis);
    ZS_FIELD(v, Constraint);
    ZS_FIELD(v, ConstraintCount);
}

Vec2 GridLayoutGroup::ColumnsAndRows() const {
    int count = static_cast<int>(LayoutChildren().size());
    int fixed = std::max(ConstraintCount, 1);
    int columns;
    switch (Constraint) {
    case GridConstraint::FixedColumnCount:
        columns = fixed;
        break;
    case GridConstraint::FixedRowCount:
        // No children gives zero columns here. ApplyLayout divides by the column count only inside
        // its loop over the children, which then does not run.
        columns = CeilDiv(count, fixed);
        break;
    case GridConstraint::Flexible:
    default: {
        RectTransform* own = Own();
        float width = (own ? own->Rect().width : 0) - Padding.Left - Padding.Right;
        float step = CellSize.x + Spacing.x;
        // Every cell but the last is followed by a gap, so one extra gap makes the width divide
        // evenly: (320 + 10) / 110 gives 3 columns of 100 with gaps of 10. The small addition
        // stops rounding errors from losing a column that fits exactly. A step of zero or less
        // puts all children in one row.
        columns = step > 0 ? static_cast<int>(std::floor((width + Spacing.x + 1e-3f) / step)) : count;
        // At least one column remains even when a cell is wider than the area, because the count
        // is used as a divisor.
        columns = std::clamp(columns, 1, std::max(count, 1));
    }
    }
    int rows = Constraint == GridConstraint::FixedRowCount ? fixed : CeilDiv(count, columns);
    return {static_cast<float>(columns), static_cast<float>(rows)};
}

Vec2 GridLayoutGroup::PreferredSize() const {
    Vec2 grid = ColumnsAndRows();
    // There is one gap fewer than there are cells; the maximum keeps an empty grid from counting a
    // negative gap.
    Vec2 block{grid.x * CellSize.x + std::max(grid.x - 1, 0.0f) * Spacing.x,
               grid.y * CellSize.y + std::max(grid.y - 1, 0.0f) * Spacing.y};
    return block + Vec2{Padding.Left + Padding.Right, Padding.Top + Padding.Bottom};
}

void GridLayoutGroup::ApplyLayout() {
    std::vector<RectTransform*> children = LayoutChildren();
    Vec2 grid = ColumnsAndRows();
    int columns = static_cast<int>(grid.x), rows = static_cast<int>(grid.y);
    Vec2 padding{static_cast<float>(Padding.Left + Padding.Right), static_cast<float>(Padding.Top + Padding.Bottom)};
    // AlignedStart accounts for the padding itself, so it must be given the bare block.
    Vec2 start = AlignedStart(PreferredSize() - padding);
    for (std::size_t i = 0; i < children.size(); ++i) {
        int index = static_cast<int>(i);
        // The start axis is the one filled first. With 3 columns, index 4 lands in column 1 of row
        // 1; filling downwards with 2 rows, it lands in column 2 of row 0.
        int column = StartAxis == GridAxis::Horizontal ? index % columns : index / std::max(rows, 1);
        int row = StartAxis == GridAxis::Horizontal ? index / columns : index % std::max(rows, 1);
        Vec2 topLeft = start + Vec2{column * (CellSize.x + Spacing.x), row * (CellSize.y + Spacing.y)};
        Place(*children[i], topLeft, CellSize);
    }
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    ZS_FIELD(v, Spacing);
    ZS_FIELD(v, ChildControlWidth);
    ZS_FIELD(v, ChildControlHeight);
    ZS_FIELD(v, ChildForceExpandWidth);
    ZS_FIELD(v, ChildForceExpandHeight);
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    std::vector<RectTransform*> children = LayoutChildren();
    // The axis is 0 for x and 1 for y and indexes the vectors directly, which lets rows and
    // columns share this code.
    int cross = 1 - _axis;
    Vec2 size{0, 0};
    for (RectTransform* child : children) {
        Vec2 own = child->Rect().Size();
        size[_axis] += own[_axis];
        size[cross] = std::max(size[cross], own[cross]);
    }
    size[_axis] += Spacing * std::max(static_cast<int>(children.size()) - 1, 0);
    return size + Vec2{Padding.Left + Padding.Right, Padding.Top + Padding.Bottom};
}

// Each child gets a slot along the axis: its own length, or an equal share
// of the free length when force-expanded. A controlled child fills its slot;
// otherwise it keeps its size and sits in the slot by the alignment.
void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    std::vector<RectTransform*> children = LayoutChildren();
    RectTransform* own = Own();
    // An empty list would wrap the unsigned count minus one below and then divide by zero.
    if (children.empty() || !own) return;
    int cross = 1 - _axis;
    bool control[2] = {ChildControlWidth, ChildControlHeight};
    bool expand[2] = {ChildForceExpandWidth, ChildForceExpandHeight};
    Vec2 area = own->Rect().Size() - Vec2{Padding.Left + Padding.Right, Padding.Top + Padding.Bottom};
    float gaps = Spacing * static_cast<float>(children.size() - 1);
    // An area of 320 with gaps of 10 and three children leaves 300, a share of 100 each.
    float share = (area[_axis] - gaps) / static_cast<float>(children.size());

    std::vector<float> slots;
    float used = gaps;
    for (RectTransform* child : children) {
        float length = child->Rect().Size()[_axis];
        // A child longer than its share keeps its length and the others do not shrink to make up
        // for it: lengths 50, 50 and 160 with a share of 100 use 360 plus gaps, more than the
        // area.
        slots.push_back(expand[_axis] ? std::max(length, share) : length);
        used += slots.back();
    }
    Vec2 blockSize;
    blockSize[_axis] = used;
    // The block spans the full cross size, so its start there is just the padding edge and each
    // child is aligned on its own further down.
    blockSize[cross] = area[cross];
    Vec2 start = AlignedStart(blockSize);
    Vec2 fraction = AlignmentFractions(ChildAlignment);

    float at = start[_axis];
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 size = children[i]->Rect().Size();
        if (control[_axis]) size[_axis] = slots[i];
        // Across the axis a child is stretched only when both flags are set; control alone leaves
        // its size as it is.
        if (control[cross] && expand[cross]) size[cross] = area[cross];
        Vec2 topLeft;
        topLeft[_axis] = at + (slots[i] - size[_axis]) * fraction[_axis];
        topLeft[cross] = start[cross] + (area[cross] - size[cross]) * fraction[cross];
        Place(*children[i], topLeft, size);
        at += slots[i] + Spacing;
    }
}

}  // namespace Engine

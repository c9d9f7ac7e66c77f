#pragma once
// Layout groups place the active children of their object. They run each
// time the UI lays out, before the children's own positions are read.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/ui/text.h"

#include <vector>

namespace Engine {

class RectTransform;

struct RectOffset {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    void Fields(FieldVisitor& v) {
        ZS_FIELD(v, Left);
        ZS_FIELD(v, Right);
        ZS_FIELD(v, Top);
        ZS_FIELD(v, Bottom);
    }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    void Fields(FieldVisitor& v) override;
    // Places the children now.
    virtual void ApplyLayout() = 0;
    // The size the children need, padding included.
    virtual Vec2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* Own() const;
    // Where a block of `size` starts (top-left, y down from the top) inside
    // the padded area for the child alignment.
    Vec2 AlignedStart(Vec2 size) const;
    // Puts a child's top-left corner at `topLeft` (x right, y down from the
    // parent's top-left) with the given size.
    static void Place(RectTransform& child, Vec2 topLeft, Vec2 size);
};

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };

// Cells of one size, filled row by row (or column by column) from the top left.
class GridLayoutGroup : public LayoutGroup {
    ZS_COMPONENT(GridLayoutGroup)
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing{0, 0};
    GridAxis StartAxis = GridAxis::Horizontal;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    void Fields(FieldVisitor& v) override;
    void ApplyLayout() override;
    Vec2 PreferredSize() const override;
    // Columns and rows the current children fill.
    Vec2 ColumnsAndRows() const;
};

// Children in a row (or a column), each keeping its size unless the group
// controls it; force-expand shares the free length among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = true;

    void Fields(FieldVisitor& v) override;
    void ApplyLayout() override;
    Vec2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : _axis(axis) {}

private:
    int _axis;  // 0 lays out along x, 1 along y
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ZS_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ZS_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace Engine

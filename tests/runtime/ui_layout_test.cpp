/*
 * Checks the screen rectangles that anchors, pivots, canvas scale, rotation and layout groups
 * produce, against fixed expected values. Each test builds a small tree under one canvas, changes
 * it and compares ScreenRect in pixels, with y growing upward from the bottom of the screen. Some
 * tests bring the layout up to date with UiModel::Refresh, some with a world step, and some read
 * straight after a setter. The placement cases share one parameterised body; the other tests build
 * the tree they need. Expected numbers are for a 1280 × 720 screen unless a test sets its own
 * size.
 */
#include "ui_fixture.h"

#include <ostream>
#include <string>

using namespace Engine;
using namespace UiTest;

namespace {

// One placement and the pixel rectangle it must give. The size and position are in canvas units,
// so scaleFactor multiplies them on the way to the screen.
struct PlacementCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    float scaleFactor;
    Rect screen;
};
// GoogleTest finds this overload through the argument's type and prints the case's name in a
// failure instead of the raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class RectPlacement : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacement, ScreenRectFollowsAnchorsPivotAndScale) {
    const PlacementCase& c = GetParam();
    GameObject* canvas = MakeCanvas();
    canvas->GetComponent<Canvas>()->ScaleFactor = c.scaleFactor;
    GameObject* element = GameObject::Create("e");
    element->SetParent(canvas, false);
    auto* rect = element->AddComponent<RectTransform>();
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);
    UiModel::Refresh();
    ExpectRectNear(rect->ScreenRect(), c.screen);
    // The Transform reads in screen pixels: it sits at the pivot.
    Vec3 position = element->GetTransform().Position();
    // For CentredBox the pivot lies at 540 + 200 × 0.5 = 640, the middle of the screen.
    EXPECT_NEAR(position.x, c.screen.x + c.screen.width * c.pivot.x, 1e-3f);
    EXPECT_NEAR(position.y, c.screen.y + c.screen.height * c.pivot.y, 1e-3f);
}

// TopRightCornerInset hangs from (1280, 720): x = 1280 - 10 - 100 = 1170 and y = 720 - 20 - 50 =
// 650. With spread anchors the size delta is added to the anchored span, so StretchedWithMargins
// is 1280 - 40 = 1240 wide. At scale two the canvas measures 640 × 360 units: OffsetPivot has its
// top left at (330, 180) and its bottom at 130, which doubles to (660, 260).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacement,
    ::testing::Values(
        PlacementCase{"CentredBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, 1, {540, 310, 200, 100}},
        PlacementCase{"TopRightCornerInset", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, 1, {1170, 650, 100, 50}},
        PlacementCase{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, 1, {20, 10, 1240, 700}},
        PlacementCase{"BottomBarAtScaleTwo", {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 10}, 2, {0, 20, 1280, 120}},
        PlacementCase{"OffsetPivotAtScaleTwo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {50, 50}, {10, 0}, 2, {660, 260, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, TransformWritesAreTakenBackIntoTheLayout) {
    GameObject* canvas = MakeCanvas();
    GameObject* marker = MakeImage("marker", canvas, {100, 100, 20, 20});
    auto* rect = marker->GetComponent<RectTransform>();
    // A screen indicator places its marker through the Transform in pixels.
    marker->GetTransform().SetPosition({400, 300, 0});
    // The step takes the pixel position back into the anchored position. Scale is 1 and anchors
    // and pivot are at the bottom left, so both read (400, 300).
    world.Step(0.02f);
    ExpectRectNear(rect->ScreenRect(), {400, 300, 20, 20});
    EXPECT_EQ(rect->AnchoredPosition(), (Vec2{400, 300}));
    // This direction needs no step: the rectangle and the Transform are both read straight after
    // the setter.
    rect->SetScreenPosition({50, 60});
    ExpectRectNear(rect->ScreenRect(), {50, 60, 20, 20});
    EXPECT_NEAR(marker->GetTransform().Position().x, 50, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAndTheScreen) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeElement("panel", canvas, {100, 100, 400, 200});
    GameObject* fill = GameObject::Create("fill");
    fill->SetParent(panel, false);
    auto* fillRect = fill->AddComponent<RectTransform>();
    fillRect->SetAnchorMin({0, 0});
    fillRect->SetAnchorMax({0.5f, 1});
    // With no size delta the rectangle is exactly the anchored part of the panel: half of 400 wide
    // and the full 200 high.
    fillRect->SetSizeDelta({0, 0});
    ExpectRectNear(fillRect->ScreenRect(), {100, 100, 200, 200});
    // Nothing is refreshed between this and the next read, so the child's rectangle has to follow
    // its parent's new size on demand: 600 × 0.5 = 300.
    panel->GetComponent<RectTransform>()->SetSizeDelta({600, 200});
    ExpectRectNear(fillRect->ScreenRect(), {100, 100, 300, 200});
    EXPECT_FLOAT_EQ(fillRect->Rect().width, 300);
    Screen::SetSize(640, 480);
    world.Step(0.02f);
    ExpectRectNear(canvas->GetComponent<RectTransform>()->ScreenRect(), {0, 0, 640, 480});
}

TEST_F(RectTransformTest, RotationAboutTheDepthAxisTurnsTheCornersAboutThePivot) {
    GameObject* canvas = MakeCanvas();
    GameObject* arrow = MakeImage("arrow", canvas, {600, 300, 100, 20});
    arrow->GetTransform().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise on screen
    auto* rect = arrow->GetComponent<RectTransform>();
    // Corner 1 is the one that was at the bottom right, (700, 300), 100 along x from the pivot. A
    // quarter turn puts it 100 above the pivot.
    std::array<Vec2, 4> corners = rect->ScreenCorners();
    // Pivot at the bottom left (600, 300): the right edge now points up.
    EXPECT_NEAR(corners[1].x, 600, 1e-3f);
    EXPECT_NEAR(corners[1].y, 400, 1e-3f);
    // ScreenRect is the upright box around the turned corners. The old top left (600, 320) swings
    // to (580, 300), so the box is 20 wide and 100 high.
    ExpectRectNear(rect->ScreenRect(), {580, 300, 20, 100});
    EXPECT_TRUE(rect->ContainsScreenPoint({590, 390}));
    EXPECT_FALSE(rect->ContainsScreenPoint({650, 310}));  // where it lay before turning
}

TEST_F(RectTransformTest, ScaleWithScreenSizeBlendsWidthAndHeight) {
    struct Case {
        int width, height;
        float match, expected;
    };
    GameObject* canvasObject = MakeCanvas();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->UiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->ReferenceResolution = {640, 360};
    // Match 0 follows the width and match 1 the height. At 2560 × 360 the two ratios are 4 and 1,
    // and halfway between them must be 2, their geometric mean, not the plain average 2.5.
    for (Case c : {Case{1280, 720, 0, 2}, Case{1280, 360, 0, 2}, Case{1280, 360, 1, 1}, Case{2560, 360, 0.5f, 2}}) {
        Screen::SetSize(c.width, c.height);
        scaler->MatchWidthOrHeight = c.match;
        UiModel::Refresh();
        EXPECT_NEAR(canvasObject->GetComponent<Canvas>()->ScaleFactor, c.expected, 1e-4f) << c.width << "x" << c.height;
    }
}

TEST_F(RectTransformTest, GridPlacesCellsRowByRowFromTheTopLeft) {
    GameObject* canvas = MakeCanvas();
    GameObject* content = MakeElement("content", canvas, {100, 100, 300, 400});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->Constraint = GridConstraint::FixedColumnCount;
    grid->ConstraintCount = 2;
    grid->CellSize = {80, 50};
    grid->Spacing = {10, 5};
    grid->Padding.Left = 4;
    grid->Padding.Top = 6;
    std::vector<GameObject*> cells;
    for (const char* name : {"a", "b", "c"}) cells.push_back(MakeElement(name, content, {0, 0, 10, 10}));
    GameObject* hidden = MakeElement("hidden", content, {0, 0, 10, 10});
    hidden->SetActive(false);  // inactive children take no cell
    world.Step(0.02f);
    // The content's top edge is at y = 500.
    ExpectRectNear(cells[0]->GetComponent<RectTransform>()->ScreenRect(), {104, 444, 80, 50});
    // One cell and one gap to the right: 104 + 80 + 10 = 194.
    ExpectRectNear(cells[1]->GetComponent<RectTransform>()->ScreenRect(), {194, 444, 80, 50});
    // Two columns are full, so the third cell starts a new row: 444 - 5 - 50 = 389.
    ExpectRectNear(cells[2]->GetComponent<RectTransform>()->ScreenRect(), {104, 389, 80, 50});
    // Two columns take 80 + 10 + 80 = 170 and two rows 50 + 5 + 50 = 105. The hidden child adds
    // nothing, and padding is counted once on the sides where it is set.
    EXPECT_EQ(grid->PreferredSize(), (Vec2{4 + 170, 6 + 105}));
}

TEST_F(RectTransformTest, VerticalGroupStacksChildrenDownward) {
    GameObject* canvas = MakeCanvas();
    GameObject* list = MakeElement("list", canvas, {0, 0, 200, 300});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->Spacing = 10;
    // Without forced expansion the children keep their own heights and the rest of the list stays
    // empty below them.
    group->ChildForceExpandHeight = false;
    group->ChildControlWidth = true;
    GameObject* first = MakeElement("first", list, {0, 0, 50, 40});
    GameObject* second = MakeElement("second", list, {0, 0, 50, 60});
    world.Step(0.02f);
    // The list's top is at 300, so the first child starts at 300 - 40 = 260, and the second at 260
    // - 10 - 60 = 190. Both take the list's width of 200 in place of their own 50.
    ExpectRectNear(first->GetComponent<RectTransform>()->ScreenRect(), {0, 260, 200, 40});
    ExpectRectNear(second->GetComponent<RectTransform>()->ScreenRect(), {0, 190, 200, 60});
}

}  // namespace

/*
 * Checks the flat list of drawable items that UiModel collects from the canvases in the world. One
 * test looks at order and at what is left out, the other at the values of single items, which
 * arrive already converted to screen pixels. Items are looked up by object name, so names must be
 * unique within a test.
 */
#include "ui_fixture.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace UiTest;

namespace {

class DrawListTest : public UiFixture {};

// The reference points into the caller's vector, which must outlive it. A missing name throws,
// which fails the test there instead of returning a reference to nothing.
const UiDrawItem& ItemFor(const std::vector<UiCanvasDraw>& canvases, const std::string& name) {
    for (const UiCanvasDraw& canvas : canvases)
        for (const UiDrawItem& item : canvas.items)
            if (item.object->Name() == name) return item;
    throw std::runtime_error("no item " + name);
}

TEST_F(DrawListTest, CanvasesAndElementsComeInDrawOrder) {
    // The canvas with the higher order is created first, so creation order cannot produce the
    // expected result by chance.
    GameObject* top = MakeCanvas("top", 3);
    GameObject* bottom = MakeCanvas("bottom", 0);
    MakeImage("over", top, {0, 0, 10, 10});
    GameObject* panel = MakeImage("panel", bottom, {0, 0, 100, 100});
    MakeImage("child", panel, {0, 0, 10, 10});
    MakeImage("sibling", bottom, {0, 0, 10, 10});
    MakeImage("hidden", bottom, {0, 0, 10, 10})->GetComponent<Image>()->SetEnabled(false);
    GameObject* inactive = MakeImage("inactive", bottom, {0, 0, 10, 10});
    inactive->SetActive(false);

    std::vector<UiCanvasDraw> canvases = UiModel::CollectDrawList();
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(canvases[0].canvas->Name(), "bottom");
    std::vector<std::string> order;
    for (const UiDrawItem& item : canvases[0].items) order.push_back(item.object->Name());
    // Depth first: a panel is followed by its children before its next sibling. The disabled image
    // and the inactive object leave no item.
    EXPECT_EQ(order, (std::vector<std::string>{"panel", "child", "sibling"}));
    EXPECT_EQ(canvases[1].items.size(), 1u);
}

TEST_F(DrawListTest, ItemsCarryColourRotationFillAndTextReadyToDraw) {
    GameObject* canvas = MakeCanvas();
    canvas->GetComponent<Canvas>()->ScaleFactor = 2;
    GameObject* faded = MakeElement("faded", canvas, {0, 0, 640, 360});
    faded->AddComponent<CanvasGroup>()->Alpha = 0.5f;

    auto* bar = MakeImage("bar", faded, {10, 10, 100, 20})->GetComponent<Image>();
    bar->Color = {1, 0, 0, 0.8f};
    bar->Type = ImageType::Filled;
    bar->SetFillAmount(0.25f);

    GameObject* arrow = MakeImage("arrow", canvas, {100, 100, 40, 10});
    // With the pivot at the centre, the position names the centre too: (100 + 20, 100 + 5) = (120,
    // 105), or (240, 210) in pixels at scale 2.
    arrow->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    arrow->GetComponent<RectTransform>()->SetAnchoredPosition({120, 105});
    arrow->GetTransform().SetLocalEulerAngles({0, 0, 90});

    auto* label = MakeElement("label", canvas, {300, 100, 200, 50})->AddComponent<Text>();
    label->SetText("开始游戏");
    label->FontSize = 20;
    label->GetGameObject().AddComponent<Outline>()->EffectDistance = {1, -1};

    std::vector<UiCanvasDraw> canvases = UiModel::CollectDrawList();
    const UiDrawItem& barItem = ItemFor(canvases, "bar");
    // The image's 0.8 times the group's 0.5. The fill below cuts the texture along with the
    // rectangle, so the picture is cropped, not squeezed.
    EXPECT_FLOAT_EQ(barItem.color.a, 0.4f);
    ExpectRectNear(barItem.screenRect, {20, 20, 50, 40});  // a quarter of 200 × 40 pixels
    EXPECT_FLOAT_EQ(barItem.uvMax.x, 0.25f);

    const UiDrawItem& arrowItem = ItemFor(canvases, "arrow");
    EXPECT_NEAR(arrowItem.rotation, 90, 1e-3f);
    EXPECT_NEAR(arrowItem.pivot.x, 240, 1e-3f);
    EXPECT_NEAR(arrowItem.pivot.y, 210, 1e-3f);
    // The rectangle is the box around the turned image: 80 × 20 pixels become 20 × 80 about the
    // pivot, so x starts at 240 - 10 and y at 210 - 40.
    ExpectRectNear(arrowItem.screenRect, {230, 170, 20, 80});

    const UiDrawItem& labelItem = ItemFor(canvases, "label");
    EXPECT_EQ(labelItem.kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(labelItem.text, "开始游戏");
    EXPECT_EQ(labelItem.fontSize, 40);
    ASSERT_EQ(labelItem.effects.size(), 4u);
    // The outline becomes four shifted copies, and their distance is scaled like the font size:
    // (1, -1) × 2.
    EXPECT_EQ(labelItem.effects[0].offset, (Vec2{2, -2}));
}

}  // namespace

// UI objects written as data: a template with a canvas, a labelled button
// wired to an operation by name, and a slider, copied into the scene.

#include "ui_fixture.h"

#include "platform/resources.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Engine;
using namespace UiTest;

namespace {

// Records the operations called on it, in order, so a test can tell which copy of the menu was
// reached and with what value.
class Counter : public Behaviour {
    ZS_COMPONENT(Counter)
public:
    std::vector<std::string> Heard;
    // These names are what the menu's data refers to under "Operation". Play takes no argument;
    // Volume receives the slider's value as text, so 0.25 is recorded as "Volume 0.25".
    void Operations(OperationList& list) override {
        list.Add("Play", OperationList::Plain([this] { Heard.push_back("Play"); }));
        list.Add("Volume", OperationList::WithText([this](const std::string& v) { Heard.push_back("Volume " + v); }));
    }
};
ZS_REGISTER_COMPONENT(Counter);

// Calls and the target graphic refer to objects by "id", not by "name": both wired calls point at
// the root, where the Counter sits. The button and slider use fixed bottom-left anchors, while the
// label is stretched over its parent with no size delta.
constexpr const char* kMenu = R"({
  "name": "Menu", "id": "menu",
  "components": [ { "type": "RectTransform" }, { "type": "Canvas", "SortingOrder": 2 }, { "type": "Counter" } ],
  "children": [
    { "name": "Play", "id": "play",
      "components": [
        { "type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0, 0],
          "SizeDelta": [200, 60], "AnchoredPosition": [100, 100] },
        { "type": "Image", "Color": "#3366CC" },
        { "type": "Button", "TargetGraphic": "play",
          "OnClick": { "Calls": [ { "Target": "menu", "Operation": "Play" } ] } } ],
      "children": [
        { "name": "Label",
          "components": [
            { "type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0] },
            { "type": "Text", "Text": "开始", "FontSize": 24, "Alignment": 4 },
            { "type": "Outline", "EffectColor": [0, 0, 0, 1] } ] } ] },
    { "name": "Music",
      "components": [
        { "type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0, 0],
          "SizeDelta": [200, 20], "AnchoredPosition": [100, 300] },
        { "type": "Image" },
        { "type": "Slider", "Value": 0.75,
          "OnValueChanged": { "Calls": [ { "Target": "menu", "Operation": "Volume" } ] } } ] } ]
})";

class UiSceneTest : public UiFixture {
protected:
    // The template must be on disk under Resources/UI before it is loaded as "UI/Menu". The stream
    // is a temporary, so the file is flushed and closed at the end of its statement.
    UiSceneTest() {
        std::filesystem::create_directories(content / "Resources" / "UI");
        std::ofstream(content / "Resources" / "UI" / "Menu.json") << kMenu;
        Resources::SetContentDir(content.Path());
    }
    // This body runs before the members are destroyed, so Resources has let go of the directory by
    // the time content goes.
    ~UiSceneTest() override { Resources::SetContentDir({}); }
    TempDir content;
};

TEST_F(UiSceneTest, WiredCallsSurviveCopyingAndReachTheCopy) {
    GameObject* menuTemplate = LoadTemplate("UI/Menu");
    ASSERT_NE(menuTemplate, nullptr);
    GameObject* first = Instantiate(*menuTemplate);
    GameObject* second = Instantiate(*menuTemplate);
    // The template gives both copies the order 2, so lowering this one settles which is on top.
    second->GetComponent<Canvas>()->SortingOrder = 1;  // under the first
    world.Step(0.02f);

    // The first menu is on top, so the click at its button goes to it alone.
    GameObject& play = first->GetTransform().Find("Play")->GetGameObject();
    EXPECT_TRUE(EventSystem::ClickObject(play));
    // The data names its target "menu", and each copy has such an object. The call must reach the
    // Counter of the copy that was clicked, not the template's or the other copy's.
    EXPECT_EQ(first->GetComponent<Counter>()->Heard, std::vector<std::string>{"Play"});
    EXPECT_TRUE(second->GetComponent<Counter>()->Heard.empty());
    // The target graphic is a reference inside the data as well, and must lead to the copy's own
    // image.
    EXPECT_EQ(play.GetComponent<Button>()->GetImage(), play.GetComponent<Image>());

    auto* slider = first->GetTransform().Find("Music")->GetGameObject().GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    slider->SetValue(0.25f);
    // There is no "Volume 0.75" in the list: the starting value from the data is applied without
    // calling the listeners, and only SetValue is heard.
    EXPECT_EQ(first->GetComponent<Counter>()->Heard, (std::vector<std::string>{"Play", "Volume 0.25"}));

    // The label fills its button and carries its outline.
    std::vector<UiCanvasDraw> canvases = UiModel::CollectDrawList();
    ASSERT_EQ(canvases.size(), 2u);
    // Canvases come in rising sorting order, so the one with order 2 is last.
    const UiCanvasDraw& top = canvases[1];
    EXPECT_EQ(top.canvas, first->GetComponent<Canvas>());
    auto label = std::find_if(top.items.begin(), top.items.end(), [](const UiDrawItem& i) { return i.kind == UiDrawItem::Kind::Text; });
    ASSERT_NE(label, top.items.end());
    EXPECT_EQ(label->text, "开始");
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    // The label has no size of its own; this is the button's rectangle, at (100, 100) and 200 ×
    // 60.
    ExpectRectNear(label->screenRect, {100, 100, 200, 60});
    // The single Outline component yields four effect entries on the text item.
    EXPECT_EQ(label->effects.size(), 4u);
}

}  // namespace

// The UI lays out and walks again only when something changed; these pin
// that every kind of change is still seen, in the draw list and by the pointer.

#include "runtime/ui/ui_system.h"
#include "ui_fixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace UiTest;

namespace {

// Counts how often the pointer enters the object it sits on.
class Hover : public Behaviour, public IPointerEnterHandler {
    ZS_COMPONENT(Hover)
public:
    int enters = 0;
    void OnPointerEnter(const PointerEventData&) override { ++enters; }
};
ZS_REGISTER_COMPONENT(Hover);

class UiRefreshTest : public UiFixture {
protected:
    void SetUp() override { Build(); }
    // Runs from SetUp and again for each change case. The screen size is set every time because
    // one case leaves it halved, and the closing step lets the new tree settle before it is
    // changed.
    void Build() {
        Screen::SetSize(1280, 720);
        canvas = MakeCanvas();
        panel = MakeImage("panel", canvas, {0, 0, 400, 400});
        button = MakeImage("button", panel, {100, 100, 100, 100});
        world.Step(0.02f);
    }
    // Names of the drawn objects, canvas by canvas and in the order of each canvas's items, so a
    // comparison also checks what is drawn over what.
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const UiCanvasDraw& draw : UiModel::DrawList())
            for (const UiDrawItem& item : draw.items) names.push_back(item.object->Name());
        return names;
    }
    // Refreshes first, so the answer reflects changes made since the last step. The result is null
    // when nothing is hit.
    GameObject* Hit(Vec2 point) {
        UiSystem& ui = UiSystem::Current();
        ui.Refresh();
        return ui.TopHit(point);
    }
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
};



TEST_F(UiRefreshTest, ASteadyUiIsNotLaidOutOrWalkedAgain) {
    UiSystem& ui = UiSystem::Current();
    std::uint64_t generation = ui.Generation();
    for (int i = 0; i < 5; ++i) world.Step(0.02f);
    // The names are thrown away: reading the draw list must not raise the generation either.
    Drawn();
    EXPECT_EQ(ui.Generation(), generation);
}

TEST_F(UiRefreshTest, EveryKindOfChangeReachesTheDrawListAndThePointer) {
    Destroy(canvas);  // each case builds its own
    world.Step(0.02f);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> drawn;
        const char* hitAt150;  // what the pointer finds at (150, 150), "" for nothing
    };
    // The button covers 100 to 200 on both axes and the panel 0 to 400, so (150, 150) falls
    // through to the panel once the button is moved or stops taking raycasts. A group on the panel
    // silences the button below it too, so nothing is hit. Halving the screen leaves both in
    // place, as they hang from the bottom left, while a scale of 0.5 shrinks the button to 50 to
    // 100 and the panel to 0 to 200.
    const Case cases[] = {
        {"ChildAdded", [this] { MakeImage("cover", canvas, {120, 120, 50, 50}); },
         {"panel", "button", "cover"}, "cover"},
        {"Deactivated", [this] { button->SetActive(false); }, {"panel"}, "panel"},
        {"GraphicDisabled", [this] { button->GetComponent<Image>()->SetEnabled(false); }, {"panel"},
         "panel"},
        {"NoLongerARaycastTarget", [this] { button->GetComponent<Image>()->RaycastTarget = false; },
         {"panel", "button"}, "panel"},
        {"GroupStopsRaycasts", [this] { panel->AddComponent<CanvasGroup>()->BlocksRaycasts = false; },
         {"panel", "button"}, ""},
        {"MovedByItsTransform",
         [this] { button->GetTransform().SetPosition(button->GetTransform().Position() + Vec3{200, 0, 0}); },
         {"panel", "button"}, "panel"},
        {"MovedBySetter", [this] { button->GetComponent<RectTransform>()->SetAnchoredPosition({300, 100}); },
         {"panel", "button"}, "panel"},
        {"Reparented", [this] { button->SetParent(nullptr); }, {"panel"}, "panel"},
        {"Destroyed", [this] { Destroy(button); }, {"panel"}, "panel"},
        {"ScreenHalved", [] { Screen::SetSize(640, 360); }, {"panel", "button"}, "button"},
        {"ScaledDown", [this] { canvas->GetComponent<Canvas>()->ScaleFactor = 0.5f; },
         {"panel", "button"}, "panel"},
    };
    for (const Case& c : cases) {
        Build();
        // Handles rather than pointers, because a case may destroy the button. They are also
        // needed apart: a reparented button no longer goes away with the canvas.
        Ref<GameObject> canvasLeft = canvas, buttonLeft = button;
        // Shows that the pointer found the button before the change, so a different answer
        // afterwards comes from the change itself.
        ASSERT_EQ(Hit({150, 150}), button) << c.name;
        c.change();
        world.Step(0.02f);
        std::vector<std::string> drawn;
        for (const std::string& name : Drawn())
            if (name == "panel" || name == "button" || name == "cover") drawn.push_back(name);
        EXPECT_EQ(drawn, c.drawn) << c.name;
        GameObject* hit = Hit({150, 150});
        EXPECT_EQ(hit ? hit->Name() : "", c.hitAt150) << c.name;
        for (const Ref<GameObject>& left : {canvasLeft, buttonLeft})
            if (left) Destroy(left.Get());
        // Carries out the destruction, so the next case does not find this one's objects.
        world.Step(0.02f);
    }
}

// The pointer does not walk the UI while it rests, yet a button that slides
// under it is entered.
TEST_F(UiRefreshTest, ARestingPointerSeesWhatMovesUnderIt) {
    auto* hover = button->AddComponent<Hover>();
    // The pointer lands on the panel, to the right of the button, which ends at x = 200.
    Input::FeedMouseMove(350, 150);
    world.Step(0.02f);
    EXPECT_EQ(hover->enters, 0);
    button->GetComponent<RectTransform>()->SetAnchoredPosition({300, 100});
    // No input is fed before this step. The button now spans 300 to 400, so the enter has to come
    // from the layout change alone.
    world.Step(0.02f);
    EXPECT_EQ(hover->enters, 1);
}

}  // namespace

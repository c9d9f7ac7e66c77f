/*
 * Follows pointer input from ray casts to the handlers of buttons, recorders and scroll views.
 * Some tests ask EventSystem directly with RaycastAll, ClickAt or ClickObject; others feed the
 * mouse through Input and step the world, since press, move and release are seen frame by frame.
 * Canvases and elements come from the shared fixture, and buttons count their clicks into an int
 * of the test. Positions are in pixels with y pointing up.
 */
#include "ui_fixture.h"

#include <ostream>
#include <string>
#include <vector>

using namespace Engine;
using namespace UiTest;

namespace {

// Keeps the order of the hits, topmost first, so that a comparison checks sorting as well as
// content.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits) names.push_back(hit.gameObject->Name());
    return names;
}

// A back button with a panel drawn over its right half; the cases change how
// the panel takes the pointer.
struct BlockingCase {
    const char* name;
    bool panelIsTarget;
    bool panelGroupBlocks;
    std::vector<std::string> hits;  // at a point under both
    int clicks;                     // on the back button, from a tap there
};
void PrintTo(const BlockingCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a GoogleTest test class, so the parameter comes in through the interface;
// TestWithParam would add a second test base.
class BlockingRaycast : public UiFixture, public ::testing::WithParamInterface<BlockingCase> {};

TEST_P(BlockingRaycast, TopMostFirstAndOnlyTheTopTakesTheClick) {
    const BlockingCase& c = GetParam();
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("back", canvas, {100, 100, 200, 100}, &clicks);
    // Made after the button, so as a later sibling it lies on top. It spans x 200 to 500 and the
    // button 100 to 300, which puts x = 250 under both and x = 150 under the button alone.
    GameObject* panel = MakeImage("panel", canvas, {200, 50, 300, 200});
    panel->GetComponent<Image>()->RaycastTarget = c.panelIsTarget;
    panel->AddComponent<CanvasGroup>()->BlocksRaycasts = c.panelGroupBlocks;
    world.Step(0.02f);

    EXPECT_EQ(Names(EventSystem::RaycastAll({250, 150})), c.hits);
    EXPECT_EQ(Names(EventSystem::RaycastAll({150, 150})), std::vector<std::string>{"back"});
    EXPECT_TRUE(EventSystem::RaycastAll({50, 50}).empty());
    Tap({250, 150});
    EXPECT_EQ(clicks, c.clicks);
}

// When the panel blocks, the button is still among the hits but gets no click, because the click
// goes to the first hit. Clearing either flag takes the panel out of the hits and lets the tap
// through.
INSTANTIATE_TEST_SUITE_P(Cases, BlockingRaycast,
                         ::testing::Values(BlockingCase{"PanelBlocks", true, true, {"panel", "back"}, 0},
                                           BlockingCase{"PanelNotATargetPassesThrough", false, true, {"back"}, 1},
                                           BlockingCase{"GroupNotBlockingPassesThrough", true, false, {"back"}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, CanvasesSortByKindAndOrderForRayCasts) {
    GameObject* low = MakeCanvas("low", 5);
    GameObject* high = MakeCanvas("high", 10);
    // Order 50 is the highest here, yet this canvas comes last: overlay canvases go before camera
    // canvases, and the order counts within a kind. Inside one canvas the later sibling comes
    // first.
    GameObject* world3d = MakeCanvas("camera canvas", 50);
    world3d->GetComponent<Canvas>()->RenderMode = RenderMode::ScreenSpaceCamera;
    MakeImage("in camera canvas", world3d, {0, 0, 100, 100});
    MakeImage("in high", high, {0, 0, 100, 100});
    MakeImage("in low", low, {0, 0, 100, 100});
    MakeImage("in low, later", low, {0, 0, 100, 100});
    EXPECT_EQ(Names(EventSystem::RaycastAll({10, 10})),
              (std::vector<std::string>{"in high", "in low, later", "in low", "in camera canvas"}));
    // Disabling the Canvas component is enough to take its elements out of the ray cast, although
    // their objects stay active.
    low->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Names(EventSystem::RaycastAll({10, 10})), (std::vector<std::string>{"in high", "in camera canvas"}));
}

TEST_F(EventSystemTest, ClicksReachTheRightButtonAndEveryListener) {
    GameObject* canvas = MakeCanvas();
    int a = 0, b = 0;
    Button* buttonA = MakeButton("a", canvas, {0, 0, 100, 50}, &a);
    MakeButton("b", canvas, {200, 0, 100, 50}, &b);
    std::vector<int> order;
    buttonA->OnClick.AddListener([&] { order.push_back(1); });
    buttonA->OnClick.AddListener([&] { order.push_back(2); });
    // A label on the button passes the click up to it.
    GameObject* label = MakeElement("label", &buttonA->GetGameObject(), {10, 10, 50, 20});
    label->AddComponent<Text>()->SetText("OK");

    // The point (30, 20) lies on the label, but the result is the button: the object that took the
    // click is returned, not the one that was hit.
    EXPECT_EQ(EventSystem::ClickAt(30, 20), &buttonA->GetGameObject());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(EventSystem::ClickObject(*GameObject::Find("b")));
    Tap({250, 25});
    EXPECT_EQ(b, 2);
    EXPECT_EQ(EventSystem::ClickAt(150, 25), nullptr);  // between the buttons
    // One click on a and two on b; the click between the buttons added none.
    EXPECT_EQ(a + b, 3);
}

TEST_F(EventSystemTest, ControlsThatCannotBeUsedTakeNoClick) {
    GameObject* canvas = MakeCanvas();
    int own = 0, grouped = 0;
    Button* locked = MakeButton("locked", canvas, {0, 0, 100, 50}, &own);
    locked->SetInteractable(false);
    GameObject* dialog = MakeElement("dialog", canvas, {200, 0, 300, 300});
    auto* group = dialog->AddComponent<CanvasGroup>();
    // The group's setting reaches the button through its parent, so the button reports that it is
    // not interactable although its own flag was never changed.
    group->Interactable = false;
    Button* inDialog = MakeButton("in dialog", dialog, {0, 0, 100, 50}, &grouped);

    // ClickObject needs no position and so skips the ray cast, but it still respects both flags.
    EventSystem::ClickObject(locked->GetGameObject());
    EventSystem::ClickObject(inDialog->GetGameObject());
    EXPECT_EQ(own + grouped, 0);
    EXPECT_FALSE(inDialog->IsInteractable());
    group->Interactable = true;
    locked->SetInteractable(true);
    // With the flags restored the same calls count, which proves that the zero above came from the
    // flags and not from missing listeners.
    EventSystem::ClickObject(locked->GetGameObject());
    EventSystem::ClickObject(inDialog->GetGameObject());
    EXPECT_EQ(own, 1);
    EXPECT_EQ(grouped, 1);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    GameObject* canvas = MakeCanvas();
    int a = 0, b = 0;
    MakeButton("a", canvas, {0, 0, 100, 50}, &a);
    MakeButton("b", canvas, {200, 0, 100, 50}, &b);
    // Press over a, move to b and release there, with a frame after each step so that the event
    // system sees three separate states. Neither button has both halves of a click.
    Input::FeedMouseMove(50, 25);
    Input::FeedMouseButton(0, true);
    world.Step(0.02f);
    Input::FeedMouseMove(250, 25);
    world.Step(0.02f);
    Input::FeedMouseButton(0, false);
    world.Step(0.02f);
    EXPECT_EQ(a + b, 0);
}

// Shared by the recorders of a test, so entries of different objects keep their relative order. It
// outlives the test and must be cleared at the start.
std::vector<std::string> g_events;

// Implements the pointer and selection handler interfaces and writes one "object:event" entry per
// call, which lets a test compare whole sequences.
class PointerRecorder : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public ISelectHandler,
                        public IDeselectHandler {
    ZS_COMPONENT(PointerRecorder)
public:
    void OnPointerEnter(const PointerEventData&) override { Log("enter"); }
    void OnPointerExit(const PointerEventData&) override { Log("exit"); }
    void OnPointerDown(const PointerEventData&) override { Log("down"); }
    void OnPointerUp(const PointerEventData&) override { Log("up"); }
    void OnPointerClick(const PointerEventData&) override { Log("click"); }
    void OnSelect(const BaseEventData&) override { Log("select"); }
    void OnDeselect(const BaseEventData&) override { Log("deselect"); }

private:
    void Log(const char* what) { g_events.push_back(Name() + ":" + what); }
};

TEST_F(EventSystemTest, PointerEventsInOrderOverFrames) {
    g_events.clear();
    GameObject* canvas = MakeCanvas();
    MakeImage("a", canvas, {0, 0, 100, 100})->AddComponent<PointerRecorder>();
    MakeImage("b", canvas, {200, 0, 100, 100})->AddComponent<PointerRecorder>();
    using Events = std::vector<std::string>;

    Input::FeedMouseMove(50, 50);
    world.Step(0.02f);
    // std::exchange returns the entries so far and empties the list, so each expectation covers
    // just the steps since the one before.
    EXPECT_EQ(std::exchange(g_events, {}), (Events{"a:enter"}));
    Tap({50, 50});
    // Selection changes on the press and is reported before the down event. No second enter comes,
    // as the pointer is already over a.
    EXPECT_EQ(std::exchange(g_events, {}), (Events{"a:select", "a:down", "a:up", "a:click"}));
    Tap({250, 50});
    // The pointer moves first, exit before enter; then the press moves the selection, with the old
    // object deselected before the new one is selected.
    EXPECT_EQ(std::exchange(g_events, {}), (Events{"a:exit", "b:enter", "a:deselect", "b:select", "b:down", "b:up", "b:click"}));
    Tap({500, 500});  // pressing empty space deselects
    EXPECT_EQ(std::exchange(g_events, {}), (Events{"b:exit", "b:deselect"}));
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, WorldSpaceCanvasIsSeenThroughTheMainCamera) {
    GameObject* cameraObject = GameObject::Create("camera");
    // The sign has no camera assigned, so the one with this tag is used. It stands at the origin
    // and looks along +z, straight at the sign's centre.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    GameObject* sign = MakeCanvas("sign");
    sign->GetComponent<Canvas>()->RenderMode = RenderMode::WorldSpace;
    sign->GetComponent<RectTransform>()->SetSizeDelta({400, 200});
    sign->GetTransform().SetPosition({0, 0, 10});
    sign->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});  // 4 × 2 world units
    int clicks = 0;
    Button* button = MakeButton("button", sign, {200, 100, 100, 50}, &clicks);  // right of and above the centre
    world.Step(0.02f);

    EXPECT_EQ(sign->GetTransform().Position(), (Vec3{0, 0, 10}));  // placed by its Transform, not its anchors
    // (200, 100) on a 400 × 200 sign is its centre, so the button's lower left corner lands on the
    // camera's axis, at 640, 360.
    Rect onScreen = button->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(onScreen.x, 640, 1e-2f);
    EXPECT_NEAR(onScreen.y, 360, 1e-2f);
    // The button's size of 100 × 50 times 0.01 is 1 × 0.5 world units, so its upper right corner
    // is at (1, 0.5, 10). Projecting that point gives the far corner independently of ScreenRect.
    Vec3 farCorner = cameraObject->GetComponent<Camera>()->WorldToScreenPoint({1, 0.5f, 10});
    EXPECT_NEAR(onScreen.XMax(), farCorner.x, 1e-2f);
    EXPECT_NEAR(onScreen.YMax(), farCorner.y, 1e-2f);
    EventSystem::ClickAt(onScreen.Center().x, onScreen.Center().y);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ExistsFollowsTheComponent) {
    // The fixture creates no such component, so the static click and ray cast calls of the other
    // tests work without one.
    EXPECT_FALSE(EventSystem::Exists());
    GameObject* object = GameObject::Create("EventSystem");
    auto* system = object->AddComponent<EventSystem>();
    EXPECT_TRUE(EventSystem::Exists());
    EXPECT_EQ(EventSystem::Current(), system);
    // Deactivating the object is enough; the component need not be removed.
    object->SetActive(false);
    EXPECT_FALSE(EventSystem::Exists());
}

TEST_F(EventSystemTest, ScrollViewDragMovesTheContentWithinItsMask) {
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage("view", canvas, {100, 300, 200, 200});
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->Horizontal = false;
    // The view spans y 300 to 500. At -400 the content starts at -100 on screen and its height of
    // 600 takes it to 500.
    GameObject* content = MakeElement("content", view, {0, -400, 200, 600});  // top edge at the view's top
    scroll->Content = content->GetComponent<RectTransform>();
    int clicks = 0;
    MakeButton("item", content, {0, 100, 200, 50}, &clicks);  // on screen at y 0..50, below the view
    world.Step(0.02f);
    EXPECT_EQ(EventSystem::ClickAt(150, 25), nullptr);  // masked away
    // 1 is the top of the content and 0 its bottom.
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);

    // Drag up by 150 pixels: the content follows.
    Input::FeedMouseMove(200, 350);
    Input::FeedMouseButton(0, true);
    world.Step(0.02f);
    // Three moves of 50 make 150. The content must follow by the full distance, so no part of the
    // first move may be lost to starting the drag.
    for (int step = 1; step <= 3; ++step) {
        Input::FeedMouseMove(200, 350 + 50.0f * step);
        world.Step(0.02f);
    }
    Input::FeedMouseButton(0, false);
    world.Step(0.02f);
    auto* contentRect = content->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, -400 + 150);
    EXPECT_FALSE(scroll->IsDragging());
    // Scrolling far past the end stops with the content's bottom at the view's.
    scroll->ScrollBy({0, 1000});
    EXPECT_FLOAT_EQ(contentRect->ScreenRect().y, 300);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
    EXPECT_EQ(clicks, 0);  // the drag started on the view, so no click
    // The item now lies at y 400 to 450, inside the view, so the mask no longer hides it and the
    // click arrives.
    EventSystem::ClickAt(150, 425);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

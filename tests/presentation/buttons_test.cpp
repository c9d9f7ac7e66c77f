// Button actions, their state colours and the tap and back-key loaders.

#include "platform/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/input.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "presentation/input/components/scene_loaders.h"
#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"
#include "presentation/ui/buttons/components/on_button_click_load_scene.h"
#include "presentation/ui/buttons/components/sync_state_image_colors.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Keelwork::UI::Buttons::Components;

// Counts its clicks.
class CountingClick : public AbstractClasses::OnButtonClick {
    ZS_COMPONENT(CountingClick)
public:
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

class ButtonsTest : public ::testing::Test {
protected:
    // Only these names can be loaded, which is what makes "Shop" an unknown scene further down.
    ButtonsTest() { Engine::SceneManager::SetSceneList({"GameConfig", "MainMenu", "Store"}); }

    // A button made as a scene file makes it: settings first, then it wakes.
    template <class Action>
    Action* MakeButton(bool animated, bool withTween) {
        auto* object = Engine::GameObject::Create("Play");
        object->SetActive(false);
        object->AddComponent<Engine::RectTransform>();
        object->AddComponent<Engine::Image>();
        // The fixture remembers the latest button only, so after a second MakeButton a click goes
        // to the new one.
        button = object->AddComponent<Engine::Button>();
        // Added before the action, so the tween is already there when the action wakes.
        if (withTween) AddTween(*object);
        auto* action = object->AddComponent<Action>();
        action->isAnimated = animated;
        object->SetActive(true);
        return action;
    }
    // Shrinks the button to nine tenths of its size over 0.1 seconds, which is two of this
    // fixture's steps.
    static void AddTween(Engine::GameObject& object) {
        auto* tween = object.AddComponent<Engine::TweenAnimation>();
        tween->Id = "ButtonPress";
        tween->Target = Engine::TweenTarget::LocalScale;
        tween->From = {1, 1, 1};
        tween->To = {0.9f, 0.9f, 1};
        tween->Duration = 0.1f;
    }
    void Step(int frames = 1) {
        // At 0.05 seconds a frame, Step(4) covers 0.2 seconds, twice the length of the press
        // tween.
        for (int i = 0; i < frames; ++i) world.Step(0.05f);
    }

    Engine::World world;
    Engine::Button* button = nullptr;
};

TEST_F(ButtonsTest, PlainButtonActsOnTheClickAnimatedOneWhenThePressTweenEnds) {
    auto* plain = MakeButton<CountingClick>(false, false);
    Step();
    // No step comes between this and the check, so a plain button has to act within the click
    // itself.
    button->OnClick.Invoke();
    EXPECT_EQ(plain->clicks, 1);

    auto* animated = MakeButton<CountingClick>(true, true);
    Step();
    button->OnClick.Invoke();
    EXPECT_EQ(animated->clicks, 0) << "the press must play first";
    Step(4);
    EXPECT_EQ(animated->clicks, 1);
}

TEST_F(ButtonsTest, AnimatedButtonKeepsLookingForItsTweenUntilOneIsAdded) {
    // Animated but without a tween: the click below finds nothing to play, so it is dropped. It is
    // not saved up either, as the count at the end is 1 and not 2.
    auto* action = MakeButton<CountingClick>(true, false);
    Step(3);
    button->OnClick.Invoke();
    Step(4);
    EXPECT_EQ(action->clicks, 0);
    AddTween(action->GetGameObject());
    // The action is already awake when the tween arrives, so it needs updates to find it before
    // the next click.
    Step(2);
    button->OnClick.Invoke();
    Step(4);
    EXPECT_EQ(action->clicks, 1);
}

TEST_F(ButtonsTest, ImageColoursFollowTheState) {
    auto* object = Engine::GameObject::Create("Button");
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::Image>();
    // No normal colour is given to the component. The first case expects this grey, so it has to
    // come from the image as it was on waking.
    image->Color = {0.2f, 0.2f, 0.2f, 1};
    button = object->AddComponent<Engine::Button>();
    auto* sync = object->AddComponent<SyncStateImageColors>();
    sync->HighlightedColor = {0, 1, 0, 1};
    sync->PressedColor = {0, 0, 1, 1};
    sync->DisabledColor = {0.5f, 0.5f, 0.5f, 1};
    sync->Images.emplace_back(image);
    object->SetActive(true);

    struct Case {
        bool over, down, selected, interactable;
        Engine::Color expected;
    };
    // The cases run in turn on one component, so each also tests leaving the state before it.
    // Disabled comes before pressed, and pressed before highlighted, which covers both pointer
    // over and selected. Only with none of these does the image's own colour show.
    const Case cases[] = {
        {false, false, false, true, {0.2f, 0.2f, 0.2f, 1}},
        {false, false, true, true, {0, 1, 0, 1}},  // selected, pointer elsewhere: highlighted
        {true, false, false, true, {0, 1, 0, 1}},
        {true, true, false, true, {0, 0, 1, 1}},
        {true, true, true, false, {0.5f, 0.5f, 0.5f, 1}},  // disabled beats everything
    };
    for (const Case& c : cases) {
        button->SetInteractable(c.interactable);
        // The flags are written directly, without pointer events, so StateChanged has to be called
        // by hand before the colour is read.
        sync->IsPointerOver = c.over;
        sync->IsPointerDown = c.down;
        sync->IsSelected = c.selected;
        Step();  // the interactable flag is picked up by the next update
        sync->StateChanged();
        // A failure prints the four flags as digits: 0011 is the case that is selected and
        // interactable with the pointer elsewhere.
        EXPECT_EQ(image->Color, c.expected) << c.over << c.down << c.selected << c.interactable;
    }
}

TEST_F(ButtonsTest, SceneButtonWithAnUnknownTargetNamesItselfAndTheSceneAndStays) {
    LogCapture log;
    auto* action = MakeButton<OnButtonClickLoadScene>(false, false);
    // Set after the object has woken, which works because the name is read at the click. The same
    // component is later pointed at "Store".
    action->SceneName = "Shop";
    Step();
    button->OnClick.Invoke();
    Step();
    EXPECT_TRUE(log.HasError({"OnButtonClickLoadScene", "'Play'", "'Shop'"}));

    action->SceneName = "Store";
    button->OnClick.Invoke();
    // The new scene is looked for only after a further step, not straight after the click.
    Step();
    EXPECT_EQ(Engine::SceneManager::ActiveScene().name, "Store");
}

TEST_F(ButtonsTest, TapOnABlockingObjectDoesNothing) {
    Engine::Screen::SetSize(800, 600);
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    auto* blocker = Engine::GameObject::Create("Pause");
    blocker->SetParent(canvas, false);
    auto* rect = blocker->AddComponent<Engine::RectTransform>();
    // In an 800 × 600 window, a centred square of 100 covers x 350 to 450 and y 250 to 350. So
    // (400, 300) hits it and (50, 50) is well clear.
    rect->SetSizeDelta({100, 100});
    blocker->AddComponent<Engine::Image>();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    auto* tap = Engine::GameObject::Create("Tap")->AddComponent<Keelwork::Input::Components::OnMouseClickOrTapLoadScene>();
    tap->SceneName = "Store";
    tap->BlockingGameObjects.emplace_back(blocker);
    Step();

    // Press and release fall in separate frames, so a whole tap has been played before the scene
    // is checked.
    auto tapAt = [&](float x, float y) {
        Engine::Input::FeedMouseMove(x, y);
        Engine::Input::FeedMouseButton(0, true);
        Step();
        Engine::Input::FeedMouseButton(0, false);
        Step();
    };
    // The blocked tap has to come first: once "Store" is active, a tap that was ignored could not
    // be told from one that worked.
    tapAt(400, 300);  // on the pause button
    EXPECT_NE(Engine::SceneManager::ActiveScene().name, "Store");
    tapAt(50, 50);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().name, "Store");
}

}  // namespace

// The in-level weapon icon and the scene names the menu components use.

#include "platform/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "presentation/ui/theme/theme_sprites.h"
#include "shell/scene_flow/gun_hud.h"
#include "shell/scene_flow/menu_handlers.h"
#include "shell/scene_flow/scene_flow.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

// Checks how a weapon icon picks its picture from a list, and how the menu code treats the back
// key and scene names. Each test has its own world and steps it by hand, which lets the
// components, key events and scene loads take effect before the checks. Errors are read from a
// LogCapture, which has to exist before the call that reports them.
class SceneFlowTest : public ::testing::Test {
protected:
    Engine::World world;
};

TEST_F(SceneFlowTest, GunHudShowsTheImageAtItsIndexAndReportsOneOutsideTheList) {
    auto makeHud = [](int index) {
        auto* object = Engine::GameObject::Create("Weapon");
        // The object stays inactive until its images and index are set, so the icon does not wake
        // up with an empty list.
        object->SetActive(false);
        auto* image = object->AddComponent<Engine::Image>();
        auto* hud = object->AddComponent<GunHud>();
        hud->WeaponImages = {Keelwork::UI::Theme::BackdropSprite(), Keelwork::UI::Theme::RoundedPanelSprite(8, 8)};
        hud->WeaponIndex = index;
        object->SetActive(true);
        return std::pair{hud, image};
    };
    auto [hud, image] = makeHud(1);
    LogCapture log;
    // With two images only 0 and 1 are valid, so 5 is reported and the picture stays empty.
    auto [badHud, badImage] = makeHud(5);
    world.Step(0.02f);
    EXPECT_EQ(image->Sprite.Shared(), Keelwork::UI::Theme::RoundedPanelSprite(8, 8));
    EXPECT_TRUE(log.HasError({"WeaponIndex 5", "2 weapon images"}));
    EXPECT_EQ(badHud->WeaponIndex, 5) << "the index stays as set";
    EXPECT_FALSE(badImage->Sprite);
}

TEST_F(SceneFlowTest, BackKeyOnlyLeavesTheThemeScenesAndNamedScenesMustBeListed) {
    // Theme1 is left out on purpose: the refusal at the end of the test depends on it.
    Engine::SceneManager::SetSceneList({"MainMenu", "ThemeMenu"});
    Engine::SceneManager::LoadScene("MainMenu");
    world.Step(0.02f);
    Engine::GameObject::Create("Menus")->AddComponent<MenuManager>();
    world.Step(0.02f);
    // Press and release each get a step of their own, so the press is seen for a whole frame.
    Engine::Input::FeedKeyEvent(Engine::BackKey, true);
    world.Step(0.02f);
    Engine::Input::FeedKeyEvent(Engine::BackKey, false);
    world.Step(0.02f);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().name, "MainMenu") << "escape outside Theme1/Theme2 does nothing";

    EXPECT_EQ(SceneFlow::FillNumber("Menu{0}", 2), "Menu2");
    LogCapture log;
    auto* caller = Engine::GameObject::Create("Play")->AddComponent<MenuManager>();
    EXPECT_FALSE(SceneFlow::LoadSceneWithTransitions(*caller, "Theme1"));
    EXPECT_TRUE(log.HasError({"MenuManager", "'Play'", "'Theme1'"}));
}

}  // namespace

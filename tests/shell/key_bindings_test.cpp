// The key-bindings page: press a row, then the new key; a key taken from
// another action moves; the bindings outlive the run.

#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/key_bindings_window.h"
#include "shell/dialogs/settings.h"

#include "platform/input.h"
#include "platform/engine/scene_manager.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_player.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

#include "shell_fixture.h"

#include <gtest/gtest.h>

namespace {

using Keelwork::UI::Dialogs::KeyBindingsWindow;
using Keelwork::UI::Dialogs::Settings;
using Kit::KitAction;
using Kit::KitBinding;

// Drives the key-bindings page and the settings window through their own calls and through raw key
// events, then reads the result from the input object they share. A Restart followed by a new
// manager stands for the next run of the game, so whatever is read after it must have been stored.
// Windows and players are fetched again after a restart and not kept across it.
class KeyBindingsTest : public ShellFixture {
protected:
    KeyBindingsWindow& Window() {
        KeyBindingsWindow* window = KeyBindingsWindow::InScene();
        EXPECT_NE(window, nullptr);
        window->Show();
        return *window;
    }
    // The key goes down and up with a frame after each, so that the waiting row sees the press and
    // the key is no longer held when the next step of the test begins.
    void Press(Engine::KeyCode key) {
        Engine::Input::FeedKeyEvent(key, true);
        Step();
        Engine::Input::FeedKeyEvent(key, false);
        Step();
    }
    static KitBinding Key(Engine::KeyCode key) { return {KitBinding::Kind::Key, static_cast<int>(key)}; }
};

TEST_F(KeyBindingsTest, ARowTakesTheNextKeyAndAKeyBoundTwiceMoves) {
    KeyBindingsWindow& window = Window();
    window.StartRebinding(KitAction::Reload);
    EXPECT_TRUE(window.IsWaiting());
    Press(Engine::KeyCode::W);  // MoveForward's key
    EXPECT_FALSE(window.IsWaiting());
    EXPECT_EQ(KeyBindingsWindow::Input().BindingOf(KitAction::Reload), Key(Engine::KeyCode::W));
    // A key serves one action at a time: Reload has taken W, so MoveForward is left with no
    // binding at all and not with a shared one.
    EXPECT_EQ(KeyBindingsWindow::Input().BindingOf(KitAction::MoveForward).kind, KitBinding::Kind::None);

    window.StartRebinding(KitAction::Fire);
    Press(Engine::KeyCode::Escape);  // stops waiting, binds nothing
    EXPECT_FALSE(window.IsWaiting());
    // Escape left the row as it was, and Fire is still on its mouse button.
    EXPECT_EQ(KeyBindingsWindow::Input().BindingOf(KitAction::Fire).kind, KitBinding::Kind::Mouse);

    Restart();
    manager = MakeManager();
    // The binding is read before the page is opened in the new run, so it does not depend on the
    // window having been shown.
    EXPECT_EQ(KeyBindingsWindow::Input().BindingOf(KitAction::Reload), Key(Engine::KeyCode::W));
    Window().ResetToDefaults();
    EXPECT_EQ(KeyBindingsWindow::Input().BindingOf(KitAction::MoveForward), Key(Engine::KeyCode::W));
}

// In the firing range: forward moved to I, the next run walks on I and not on W.
TEST_F(KeyBindingsTest, AReboundKeySurvivesARestartAndMovesThePlayer) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Range"));
    Step();
    Window().StartRebinding(KitAction::MoveForward);
    Press(Engine::KeyCode::I);
    Restart();
    manager = MakeManager();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Range"));
    Step();
    Kit::KitPlayer* player = Kit::KitPlayer::Current();
    ASSERT_NE(player, nullptr);
    // Holds the key for ten frames and lets five more pass, so that the player has come to rest
    // before the distance is taken and before the next walk starts.
    auto walk = [&](Engine::KeyCode key) {
        const Engine::Vec3 start = player->GetTransform().Position();
        Engine::Input::FeedKeyEvent(key, true);
        Step(10);
        Engine::Input::FeedKeyEvent(key, false);
        Step(5);
        return glm::distance(start, player->GetTransform().Position());
    };
    // The old key may move the player by less than 0.05, which leaves room for settling, while the
    // new one has to carry it more than 1.
    EXPECT_LT(walk(Engine::KeyCode::W), 0.05f);
    EXPECT_GT(walk(Engine::KeyCode::I), 1.0f);
}

TEST_F(KeyBindingsTest, CancellingTheSettingsPutsTheLookBack) {
    Settings* settings = Settings::InScene();
    ASSERT_NE(settings, nullptr);
    const float before = KeyBindingsWindow::Input().LookSensitivity();
    settings->Show();
    // The sliders listen from their first update; without this frame the new value would not reach
    // the input.
    Step();
    settings->_lookSensitivity->SetValue(5);
    settings->ToggleInvertY();
    // Changes apply at once, before any answer, so cancelling has to put the old values back and
    // cannot just drop the new ones.
    EXPECT_FLOAT_EQ(KeyBindingsWindow::Input().LookSensitivity(), 5);
    settings->Dialog()->DoneCancel();
    EXPECT_FLOAT_EQ(KeyBindingsWindow::Input().LookSensitivity(), before);
    // Inverting starts switched off, so after the single toggle above it would read true if
    // cancelling had not undone it.
    EXPECT_FALSE(KeyBindingsWindow::Input().InvertY());
}

}  // namespace

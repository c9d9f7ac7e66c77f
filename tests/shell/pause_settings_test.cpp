// The pause window of a level and the settings window it opens.

#include "shell/dialogs/components/dialog_components.h"
#include "shell/dialogs/components/pause_level_on_application_pause.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/pause_window.h"
#include "shell/dialogs/settings.h"

#include "platform/engine/application.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "structure/levels/level_manager.h"

#include "shell_fixture.h"

#include <gtest/gtest.h>

namespace {

using Keelwork::GameStructure::Levels::LevelManager;
using Keelwork::UI::Dialogs::DialogInstance;
using Keelwork::UI::Dialogs::PauseWindow;
using Keelwork::UI::Dialogs::Settings;

// Tests the pause window and the settings window over a level that is already running. The level's
// paused flag, the window's shown state and the engine's time scale have to change together, so
// most tests check them side by side. The settings tests use the manager's volumes, which the
// sliders change at once and the dialog's answer then keeps or puts back.
class PauseSettingsTest : public ShellFixture {
protected:
    PauseSettingsTest() {
        Engine::GameObject* object = Engine::GameObject::Create("LevelManager");
        // AutoStart has to be set before the level manager wakes up, so its object is switched on
        // last; the step after that starts the level.
        object->SetActive(false);
        level = object->AddComponent<LevelManager>();
        level->AutoStart = true;
        object->SetActive(true);
        Step();
    }
    LevelManager* level = nullptr;
};

TEST_F(PauseSettingsTest, PausingWithTheWindowShowsItAndItsResumeGoesBack) {
    level->PauseLevel();
    PauseWindow* window = PauseWindow::Instance();
    ASSERT_NE(window, nullptr);  // made from its template
    EXPECT_TRUE(window->Dialog()->IsShown);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // The whole list is compared, so pausing has to ask for exactly one native advert and nothing
    // else.
    EXPECT_EQ(Calls(), std::vector<std::string>{"ADShowNative"});

    // Resuming undoes all three: the paused flag, the shown window and the stopped time.
    window->Resume();
    EXPECT_FALSE(level->IsLevelPaused);
    EXPECT_FALSE(window->Dialog()->IsShown);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(PauseSettingsTest, LeavingOrRestartingAsksForANativeAdvertAndRestoresTime) {
    level->PauseLevel();
    // Pausing has already asked for an advert. With the list emptied, the two calls expected at
    // the end are one for the restart and one for the exit.
    host.ClearCalls();
    PauseWindow::Instance()->Restart();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    // The restart has set the scale back to 1. It is stopped again so that the exit has to restore
    // it by itself.
    Engine::Time::SetTimeScale(0);
    PauseWindow::Instance()->ExitLevel();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ADShowNative", "ADShowNative"}));
}

TEST_F(PauseSettingsTest, LosingFocusPausesARunningLevelUntilThePlayerResumes) {
    Engine::GameObject::Create("Focus")->AddComponent<Keelwork::UI::Dialogs::Components::PauseLevelOnApplicationPause>();
    Engine::Application::Pause(true);
    EXPECT_TRUE(level->IsLevelPaused);
    ASSERT_NE(PauseWindow::Instance(), nullptr);
    EXPECT_TRUE(PauseWindow::Instance()->Dialog()->IsShown);
    // Coming back to the application does not resume the level: the window waits for the player,
    // and time stays at 0.
    Engine::Application::Pause(false);
    EXPECT_TRUE(level->IsLevelPaused);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);

    // During a rewarded video time already stands still: the level is not
    // paused again, so the answer's time scale of 1 is not undone by a resume.
    PauseWindow::Instance()->Resume();
    // A stopped clock with no paused level is how a running video looks to the focus component.
    Engine::Time::SetTimeScale(0);
    Engine::Application::Pause(true);
    EXPECT_FALSE(level->IsLevelPaused);
}

TEST_F(PauseSettingsTest, SettingsKeepTheVolumeOnOkAndPutItBackOtherwise) {
    // A known value for cancelling to return to; the slider then moves it to 0.3 while the window
    // is open.
    manager->SetBackGroundAudioVolume(0.8f);
    Settings* settings = Settings::InScene();
    ASSERT_NE(settings, nullptr);
    settings->Show();
    Step();  // the sliders listen from their first update
    settings->_musicVolume->SetValue(0.3f);
    EXPECT_FLOAT_EQ(manager->BackGroundAudioVolume(), 0.3f);
    settings->Dialog()->DoneCancel();
    EXPECT_FLOAT_EQ(manager->BackGroundAudioVolume(), 0.8f);

    // The window is opened a second time without a step, since the sliders have been listening
    // since the first.
    settings->Show();
    settings->_sfxVolume->SetValue(0.25f);
    settings->Dialog()->DoneOk();
    EXPECT_FLOAT_EQ(manager->EffectAudioVolume(), 0.25f);
    // The manager's value alone would not show that it was saved. The default of -1 can't be
    // mistaken for a volume, so 0.25 must come from the store.
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("EffectAudioVolume", -1), 0.25f);
}

TEST_F(PauseSettingsTest, ThePauseButtonPausesAtItsTimeScaleWithTheWindow) {
    Engine::GameObject* button = Engine::GameObject::Create("Pause");
    button->AddComponent<Engine::Button>();
    // The button brings its own time scale: the level counts as paused while time runs on at a
    // quarter, unlike the full stop of PauseLevel above.
    button->AddComponent<Keelwork::UI::Dialogs::Components::OnButtonClickPauseLevel>()->TimeScale = 0.25f;
    // The component attaches itself to its button when it starts, so a frame has to pass before
    // the click is invoked.
    Step();
    button->GetComponent<Engine::Button>()->OnClick.Invoke();
    EXPECT_TRUE(level->IsLevelPaused);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.25f);
    EXPECT_TRUE(PauseWindow::Instance()->Dialog()->IsShown);
}

TEST_F(PauseSettingsTest, TheMuteToggleFlipsEachSourceAndShowsTheMusicsState) {
    manager->BackGroundAudioSource = manager->GetGameObject().AddComponent<Engine::AudioSource>();
    auto* effect = manager->GetGameObject().AddComponent<Engine::AudioSource>();
    effect->Mute = true;  // each source flips by itself
    // The music's source is held in a field of its own and the effects in this list, and the
    // toggle has to reach both.
    manager->EffectAudioSources = {effect};
    Engine::GameObject* object = Engine::GameObject::Create("Mute");
    object->AddComponent<Engine::Image>();
    auto* button = object->AddComponent<Engine::Button>();
    auto* toggle = object->AddComponent<Keelwork::UI::Dialogs::Components::OnButtonClickChangeVolume>();
    toggle->BtnChangeVolume = button;
    toggle->TexSoundOff = Engine::SpriteRef(Engine::Sprite::Create(nullptr, {0, 0, 1, 1}));
    toggle->OnClick();
    // The music goes from sounding to muted and the effect from muted to sounding. Giving every
    // source the same state would fail one of the two checks.
    EXPECT_TRUE(manager->BackGroundAudioSource->Mute);
    EXPECT_FALSE(effect->Mute);
    // The picture goes by the music, which is now muted, although the effect can be heard again.
    // The sprite needs no texture because just its identity is compared.
    EXPECT_EQ(button->GetImage()->Sprite.Get(), toggle->TexSoundOff.Get());
}

}  // namespace

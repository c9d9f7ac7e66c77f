// The pause window of a level and the settings window it opens.

#include "shell/dialogs/components/pause_level_on_application_pause.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/pause_window.h"
#include "shell/dialogs/settings.h"

#include "platform/engine/application.h"
#include "platform/ui/slider.h"
#include "structure/levels/level_manager.h"

#include "shell_fixture.h"

#include <gtest/gtest.h>

namespace {

using Keelwork::GameStructure::Levels::LevelManager;
using Keelwork::UI::Dialogs::DialogInstance;
using Keelwork::UI::Dialogs::PauseWindow;
using Keelwork::UI::Dialogs::Settings;

class PauseSettingsTest : public ShellFixture {
protected:
    PauseSettingsTest() {
        Engine::GameObject* object = Engine::GameObject::Create("LevelManager");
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
    EXPECT_EQ(Calls(), std::vector<std::string>{"ADShowNative"});

    window->Resume();
    EXPECT_FALSE(level->IsLevelPaused);
    EXPECT_FALSE(window->Dialog()->IsShown);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(PauseSettingsTest, LeavingOrRestartingAsksForANativeAdvertAndRestoresTime) {
    level->PauseLevel();
    host.ClearCalls();
    PauseWindow::Instance()->Restart();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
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
    Engine::Application::Pause(false);
    EXPECT_TRUE(level->IsLevelPaused);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
}

TEST_F(PauseSettingsTest, SettingsKeepTheVolumeOnOkAndPutItBackOtherwise) {
    manager->SetBackGroundAudioVolume(0.8f);
    Settings* settings = Settings::InScene();
    ASSERT_NE(settings, nullptr);
    settings->Show();
    Step();  // the sliders listen from their first update
    settings->_musicVolume->SetValue(0.3f);
    EXPECT_FLOAT_EQ(manager->BackGroundAudioVolume(), 0.3f);
    settings->Dialog()->DoneCancel();
    EXPECT_FLOAT_EQ(manager->BackGroundAudioVolume(), 0.8f);

    settings->Show();
    settings->_sfxVolume->SetValue(0.25f);
    settings->Dialog()->DoneOk();
    EXPECT_FLOAT_EQ(manager->EffectAudioVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Disk()->GetFloat("EffectAudioVolume", -1), 0.25f);
}

}  // namespace

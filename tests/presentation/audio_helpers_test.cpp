// Sources that follow the player's volumes, and the background music switch.

#include "platform/audio.h"
#include "presentation/audio/components/background_music.h"
#include "presentation/audio/components/copy_volume.h"
#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/scene_flow/play_button_audio.h"
#include "tests/support/game_manager_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Keelwork::Audio::Components;

class AudioHelpersTest : public GameManagerFixture {
protected:
    // The source is set up inside the callback given to MakeManager, and the tests then reach it
    // as BackGroundAudioSource.
    GameManager* MakeManagerWithMusic() {
        return MakeManager([](GameManager& m) {
            auto* music = m.GetGameObject().AddComponent<Engine::AudioSource>();
            // Off, so that the music is silent until a test or the component under test starts it.
            music->PlayOnAwake = false;
            // The samples are all zero, hence silent, and there are enough of them to outlast the
            // few steps a test takes.
            music->Clip = std::make_shared<Engine::AudioClip>("tune", 1, 1000, std::vector<std::int16_t>(10000));
            music->Loop = true;
        });
    }
};

TEST_F(AudioHelpersTest, CopiedVolumeIsScaledAndFollowsChanges) {
    GameManager* manager = MakeManagerWithMusic();
    manager->SetBackGroundAudioVolume(0.8f);
    Step();
    auto* object = Engine::GameObject::Create("Music");
    object->SetActive(false);
    auto* source = object->AddComponent<Engine::AudioSource>();
    // The multiplier is set while the object is inactive. Waking it must copy the volume at once,
    // since no step comes before the check: 0.8 × 0.5 = 0.4.
    object->AddComponent<CopyBackgroundVolume>()->Multiplier = 0.5f;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(source->Volume, 0.4f);

    // A later change gets one step to arrive, and the multiplier still applies: 0.2 × 0.5 = 0.1.
    manager->SetBackGroundAudioVolume(0.2f);
    Step();
    EXPECT_FLOAT_EQ(source->Volume, 0.1f);
    manager->SetEffectAudioVolume(0.9f);  // the other volume leaves it alone
    Step();
    EXPECT_FLOAT_EQ(source->Volume, 0.1f);
}

TEST_F(AudioHelpersTest, MusicThatAlreadyPlaysIsNotRestarted) {
    GameManager* manager = MakeManagerWithMusic();
    manager->BackGroundAudioSource->Play();
    Step(3);
    float playedFor = manager->BackGroundAudioSource->Time();
    // Without some time on the clock the comparison below would prove nothing, because a restarted
    // tune would also stand at 0.
    ASSERT_GT(playedFor, 0);
    // Added to an active object, the component wakes at once in its default mode. No step follows,
    // so the playing time has to match exactly.
    Engine::GameObject::Create("Screen")->AddComponent<StartStopBackgroundMusic>();
    EXPECT_FLOAT_EQ(manager->BackGroundAudioSource->Time(), playedFor);

    auto* stopper = Engine::GameObject::Create("Quiet");
    // Inactive first, because otherwise the component would wake in its default mode before Enable
    // could be set to Stop.
    stopper->SetActive(false);
    stopper->AddComponent<StartStopBackgroundMusic>()->Enable = StartStopBackgroundMusic::ModeType::Stop;
    stopper->SetActive(true);
    EXPECT_FALSE(manager->BackGroundAudioSource->IsPlaying());
}

TEST_F(AudioHelpersTest, ScreenMusicSwitchesTunesButLetsTheSameTunePlayOn) {
    GameManager* manager = MakeManagerWithMusic();
    Engine::AudioSource* music = manager->BackGroundAudioSource;
    // The shared pointer is kept so that the very same clip can be handed back. Both tunes have
    // equal samples, so only the clip object tells them apart.
    auto menuTune = music->Clip.Shared();
    auto levelTune = std::make_shared<Engine::AudioClip>("level", 1, 1000, std::vector<std::int16_t>(10000));
    // Stands for opening a screen: the clip is in place before the component wakes and acts on it.
    auto screenWith = [](Engine::AudioClipPtr clip) {
        auto* object = Engine::GameObject::Create("Screen");
        object->SetActive(false);
        object->AddComponent<SetBackgroundMusic>()->Clip = clip;
        object->SetActive(true);
    };
    screenWith(menuTune);
    Step(3);
    float playedFor = music->Time();
    screenWith(menuTune);  // the next menu
    EXPECT_FLOAT_EQ(music->Time(), playedFor);
    // A different clip replaces the old one and starts within this call, and the source's loop
    // setting must survive the change.
    screenWith(levelTune);
    EXPECT_EQ(music->Clip.Shared(), levelTune);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop);
}

// A button action that does nothing but be animated.
class SilentClick : public Keelwork::UI::Buttons::Components::AbstractClasses::OnButtonClick {
    ZS_COMPONENT(SilentClick)
public:
    void OnClick() override {}
};

TEST_F(AudioHelpersTest, AnAnimatedButtonPressPlaysTheSharedClick) {
    GameManager* manager = MakeManager([](GameManager& m) {
        m.GetGameObject().AddComponent<Engine::AudioSource>()->PlayOnAwake = false;  // music
        auto* click = m.GetGameObject().AddComponent<PlayButtonAudio>();
        click->FXButton = std::make_shared<Engine::AudioClip>("click", 1, 1000, std::vector<std::int16_t>(100));
    });
    auto* object = Engine::GameObject::Create("Play");
    object->SetActive(false);
    auto* button = object->AddComponent<Engine::Button>();
    auto* tween = object->AddComponent<Engine::TweenAnimation>();
    tween->Id = "ButtonPress";
    tween->Duration = 0.1f;
    object->AddComponent<SilentClick>()->isAnimated = true;
    object->SetActive(true);
    // Gives the action an update in which to pick up its press tween before the click.
    Step();
    button->OnClick.Invoke();
    // Asserted rather than expected, since calling front() on an empty list is undefined.
    ASSERT_FALSE(manager->EffectAudioSources.empty());
    // The click is checked straight after Invoke, so it has to sound as the press begins and not
    // when the tween ends. Comparing shared pointers shows that the shared clip itself is used.
    EXPECT_EQ(manager->EffectAudioSources.front()->Clip.Shared(), PlayButtonAudio::instance->FXButton.Shared());
    EXPECT_TRUE(manager->EffectAudioSources.front()->IsPlaying());
}

}  // namespace

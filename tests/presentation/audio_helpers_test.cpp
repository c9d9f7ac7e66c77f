// Sources that follow the player's volumes, and the background music switch.

#include "platform/audio.h"
#include "presentation/audio/components/background_music.h"
#include "presentation/audio/components/copy_volume.h"
#include "tests/support/game_manager_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Keelwork::Audio::Components;

class AudioHelpersTest : public GameManagerFixture {
protected:
    GameManager* MakeManagerWithMusic() {
        return MakeManager([](GameManager& m) {
            auto* music = m.GetGameObject().AddComponent<Engine::AudioSource>();
            music->PlayOnAwake = false;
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
    object->AddComponent<CopyBackgroundVolume>()->Multiplier = 0.5f;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(source->Volume, 0.4f);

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
    ASSERT_GT(playedFor, 0);
    Engine::GameObject::Create("Screen")->AddComponent<StartStopBackgroundMusic>();
    EXPECT_FLOAT_EQ(manager->BackGroundAudioSource->Time(), playedFor);

    auto* stopper = Engine::GameObject::Create("Quiet");
    stopper->SetActive(false);
    stopper->AddComponent<StartStopBackgroundMusic>()->Enable = StartStopBackgroundMusic::ModeType::Stop;
    stopper->SetActive(true);
    EXPECT_FALSE(manager->BackGroundAudioSource->IsPlaying());
}

}  // namespace

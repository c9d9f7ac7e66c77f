/*
 * Checks how a game manager shares out the audio sources on its own object: one for music, the
 * others as a pool for effects. The fixture adds the sources before the manager wakes, because
 * set-up assigns them by their order and applies the stored volumes. The tests then read back the
 * manager's sources and volumes, or call PlayEffect and step frames to see when the pool grows.
 */
#include "core/audio/messages/volume_messages.h"
#include "platform/audio.h"
#include "structure/game_manager/game_manager.h"

#include "../support/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Engine::AudioSource;
using Keelwork::GameStructure::GameManager;

namespace {

class GameManagerAudioTest : public GameManagerFixture {
protected:
    // Sources on the manager's own object, made before it wakes.
    GameManager* MakeManagerWithSources(std::vector<float> volumes) {
        return MakeManager([&](GameManager& m) {
            for (float volume : volumes) {
                auto* source = m.GetGameObject().AddComponent<AudioSource>();
                source->PlayOnAwake = false;
                source->Volume = volume;
            }
        });
    }

    // A tenth of a second of silence.
    Engine::AudioClipPtr clip = std::make_shared<Engine::AudioClip>("beep", 1, 1000, std::vector<std::int16_t>(100));
};

TEST_F(GameManagerAudioTest, FirstSourceIsTheMusicTheOthersPlayEffects) {
    // The first effect source decides the effect volume: 0.6 comes from sources[1], and
    // sources[2], made with 0.2, is brought up to it.
    GameManager* manager = MakeManagerWithSources({0.8f, 0.6f, 0.2f});
    auto sources = manager->GetGameObject().GetComponents<AudioSource>();
    EXPECT_EQ(manager->BackGroundAudioSource, sources[0]);
    EXPECT_EQ(manager->EffectAudioSources, (std::vector<AudioSource*>{sources[1], sources[2]}));
    EXPECT_FLOAT_EQ(manager->BackGroundAudioVolume(), 0.8f);
    EXPECT_FLOAT_EQ(manager->EffectAudioVolume(), 0.6f);
    EXPECT_FLOAT_EQ(sources[2]->Volume, 0.6f);  // every effect source follows the effect volume
}

TEST_F(GameManagerAudioTest, StoredVolumesReachTheSourcesAtSetUp) {
    Engine::Prefs::SetFloat("BackGroundAudioVolume", 0.3f);
    Engine::Prefs::SetFloat("EffectAudioVolume", 0.4f);
    // Both sources start at 1, so the 0.3 and 0.4 read back can only come from the stored values,
    // which must be written before the manager is made.
    GameManager* manager = MakeManagerWithSources({1, 1});
    EXPECT_FLOAT_EQ(manager->BackGroundAudioSource->Volume, 0.3f);
    EXPECT_FLOAT_EQ(manager->EffectAudioSources[0]->Volume, 0.4f);
    manager->SetBackGroundAudioVolume(0.5f);
    EXPECT_FLOAT_EQ(manager->BackGroundAudioSource->Volume, 0.5f);
}

TEST_F(GameManagerAudioTest, WithOnlyAMusicSourceTheFirstEffectMakesAnEffectSource) {
    GameManager* manager = MakeManagerWithSources({0.7f});
    // With no effect source to take a volume from, the effect volume is 1, not the 0.7 of the
    // music.
    EXPECT_FLOAT_EQ(manager->EffectAudioVolume(), 1);
    EXPECT_TRUE(manager->EffectAudioSources.empty());
    manager->PlayEffect(clip, 1, 1);
    ASSERT_EQ(manager->EffectAudioSources.size(), 1u);
    AudioSource* effect = manager->EffectAudioSources[0];
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->Clip.Get(), clip.get());
    EXPECT_FLOAT_EQ(effect->Volume, 1);
    EXPECT_FALSE(effect->PlayOnAwake);
}

TEST_F(GameManagerAudioTest, PoolGrowsToTheMostEffectsHeardAtOnce) {
    GameManager* manager = MakeManager();
    manager->PlayEffect(clip, 0.9f, 1.1f);
    manager->PlayEffect(clip, 0.9f, 1.1f);
    ASSERT_EQ(manager->EffectAudioSources.size(), 2u);
    for (AudioSource* source : manager->EffectAudioSources) {
        EXPECT_GE(source->Pitch, 0.9f);
        EXPECT_LE(source->Pitch, 1.1f);
    }
    // At the lowest pitch, 0.9, the 0.1 s clip lasts about 0.11 s, more than one 0.1 s frame;
    // three frames outlast it.
    Step(3);  // both have played out
    manager->PlayEffect(clip, 1, 1);
    EXPECT_EQ(manager->EffectAudioSources.size(), 2u);
    // The effect goes to the first idle source in list order, so the second one stays silent.
    EXPECT_TRUE(manager->EffectAudioSources[0]->IsPlaying());
    EXPECT_FALSE(manager->EffectAudioSources[1]->IsPlaying());
}

}  // namespace

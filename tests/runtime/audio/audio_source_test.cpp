/*
 * Drives an AudioSource in a small World and checks what can be heard, either through the source's
 * own state or through the voices that AudioSystem::Current() reports. The fixture gives a test a
 * "speaker" object holding a one-second clip; the test sets properties, calls Play and moves time
 * on with world.Step. Because playing is measured in steps of a fixed size, the expected positions
 * and end times follow from counting steps. Two tables cover playing time against time scale and
 * pitch, and gain and pan against distance, rolloff and blend.
 */
#include "platform/audio.h"
#include "platform/engine.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using namespace Engine;

namespace {

// One second of silence at 1000 frames per second.
AudioClipPtr Second() { return std::make_shared<AudioClip>("second", 1, 1000, std::vector<std::int16_t>(1000)); }

// Twenty steps of this size play out the one-second clip, and one step moves its cursor by 50
// frames. The step counts in the tests below (30, 19 and 1) depend on this value.
constexpr float Frame = 0.05f;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->Clip = Second();
    }
    // Real seconds until the source falls silent (capped at 10).
    float SecondsUntilSilent() {
        // The answer comes in whole steps, so it can't be finer than Frame. The cap keeps a source
        // that fails to end from hanging the test; the result of about 10 then fails the caller's
        // comparison.
        float elapsed = 0;
        while (source->IsPlaying() && elapsed < 10) {
            world.Step(Frame);
            elapsed += Frame;
        }
        return elapsed;
    }
    AudioVoice OnlyVoice() {
        auto voices = AudioSystem::Current().Voices();
        // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value.
        // The test therefore runs on after a failure, and the empty check below keeps front() away
        // from an empty list.
        EXPECT_EQ(voices.size(), 1u);
        return voices.empty() ? AudioVoice{} : voices.front();
    }

    // Built before SetUp runs, so objects can be created there. The source pointer below is only
    // borrowed: after a test destroys its object, the pointer must not be used again.
    World world;
    AudioSource* source = nullptr;
};

// The expected seconds are the clip length over the size of the pitch, whatever the time scale:
// pitch 2 and pitch -2 both give 1 / 2 = 0.5.
struct PlayTime {
    float timeScale;
    float pitch;
    float seconds;
};
// GoogleTest finds this by argument lookup and uses it to show the parameter in failure messages,
// where it would otherwise print raw bytes.
void PrintTo(const PlayTime& c, std::ostream* out) { *out << "scale " << c.timeScale << " pitch " << c.pitch; }

class AudioPlayTime : public AudioSourceTest, public ::testing::WithParamInterface<PlayTime> {};

// Sound runs on real time: the time scale does not stretch it, the pitch does.
TEST_P(AudioPlayTime, PlayingEndsAfterLengthOverPitchInRealTime) {
    Time::SetTimeScale(GetParam().timeScale);
    source->Pitch = GetParam().pitch;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Half a step of tolerance absorbs rounding in the sum but not a wrong step count: 19 or 21
    // steps in place of 20 would be off by 0.05 and fail.
    EXPECT_NEAR(SecondsUntilSilent(), GetParam().seconds, Frame / 2);
}

INSTANTIATE_TEST_SUITE_P(Table, AudioPlayTime,
                         ::testing::Values(PlayTime{1, 1, 1}, PlayTime{0, 1, 1}, PlayTime{0.25f, 1, 1},
                                           PlayTime{1, 2, 0.5f}, PlayTime{0, -2, 0.5f}),
                         [](const auto& info) {
                             // Names are picked by index, so this array must keep the order and
                             // the length of the values above.
                             return std::string(std::array{"Normal", "Paused", "SlowMotion", "HighPitch", "PausedNegativePitch"}[info.index]);
                         });

TEST_F(AudioSourceTest, LoopWrapsAndStopOrPauseSilence) {
    source->Loop = true;
    source->Play();
    for (int i = 0; i < 30; ++i) world.Step(Frame);  // 1.5 s
    EXPECT_TRUE(source->IsPlaying());
    // 1.5 s into a looping one-second clip wraps once and leaves 0.5.
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
    source->Pause();
    // A step while paused must not move the position; UnPause then goes on from 0.5, so one more
    // step gives 0.55.
    world.Step(Frame);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
    source->UnPause();
    world.Step(Frame);
    EXPECT_NEAR(source->Time(), 0.55f, 1e-3f);
    // Unlike Pause, Stop also rewinds to the start.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0);
}

TEST_F(AudioSourceTest, SetTimeClampsToTheClipAndRefusesNonNumbers) {
    source->Loop = true;
    source->Play();
    source->SetTime(0.25f);
    EXPECT_NEAR(source->Time(), 0.25f, 1e-6f);
    source->SetTime(-3);
    EXPECT_FLOAT_EQ(source->Time(), 0);
    // Back to 0.25 first, so that a refused NaN can be told apart from one that was turned into 0.
    source->SetTime(0.25f);
    LogCapture log;
    source->SetTime(std::nanf(""));
    EXPECT_NEAR(source->Time(), 0.25f, 1e-6f);  // the mixer must never see a NaN position
    EXPECT_TRUE(log.HasWarning({"'speaker'", "SetTime"}));
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopWithIt) {
    source->Volume = 0.5f;
    source->Play();
    source->PlayOneShot(Second(), 0.5f);
    // Half a second at 1000 frames per second puts both cursors at 500. Only the one-shot should
    // still be there after the second Play.
    world.Step(0.5f);
    source->Play();  // restarts the clip only
    auto voices = AudioSystem::Current().Voices();
    // ASSERT, because the lines below index both entries. The restarted clip is listed after the
    // one-shot that kept playing.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_DOUBLE_EQ(voices[0].Cursor, 500);  // the one-shot
    // The source volume times the one-shot's own scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(voices[0].Gain, 0.25f);
    EXPECT_DOUBLE_EQ(voices[1].Cursor, 0);
    EXPECT_NEAR(source->Time(), 0, 1e-6f);
    source->Stop();
    EXPECT_TRUE(AudioSystem::Current().Voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeFollowsEnablingAndDisablingSilences) {
    GameObject* object = GameObject::Create("ambience");
    // Inactive before the component is added, so the clip is in place by the time the source is
    // first enabled. PlayOnAwake isn't set here: the test relies on it being on by default.
    object->SetActive(false);
    auto* ambience = object->AddComponent<AudioSource>();
    ambience->Clip = Second();
    EXPECT_FALSE(ambience->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(ambience->IsPlaying());
    ambience->SetEnabled(false);
    EXPECT_FALSE(ambience->IsPlaying());
    ambience->PlayOnAwake = false;
    ambience->SetEnabled(true);
    EXPECT_FALSE(ambience->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilent) {
    source->Play();
    Destroy(&source->GetGameObject());
    // Two steps are only 0.1 s of a one-second clip, so the silence must come from the destruction
    // and not from the clip running out.
    world.Step(Frame);
    world.Step(Frame);
    EXPECT_TRUE(AudioSystem::Current().Voices().empty());
}

TEST_F(AudioSourceTest, MissingClipsAreLogged) {
    LogCapture log;
    source->Clip = nullptr;
    source->Play();
    // Play without a clip is expected to warn, while a null clip passed as an argument is expected
    // to be an error.
    source->PlayOneShot(nullptr);
    AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0});
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.HasWarning({"'speaker' has no clip"}));
    EXPECT_TRUE(log.HasError({"PlayOneShot on 'speaker'"}));
    EXPECT_TRUE(log.HasError({"no clip"}));
}

// One row of the table. Pan runs from -1 on the listener's left to 1 on its right, and gain is the
// final value after rolloff, blend and mute.
struct Placement {
    const char* label;
    Vec3 position;
    float spatialBlend;
    AudioRolloffMode mode;
    bool mute;
    float gain;
    float pan;
};
void PrintTo(const Placement& c, std::ostream* out) { *out << c.label; }

class AudioPlacement : public AudioSourceTest, public ::testing::WithParamInterface<Placement> {};

// The listener stands at the origin looking down +Z; distances 1..10.
TEST_P(AudioPlacement, GainAndPanFollowDistanceRolloffAndBlend) {
    GameObject::Create("ears")->AddComponent<AudioListener>();
    const Placement& c = GetParam();
    source->GetTransform().SetPosition(c.position);
    source->SpatialBlend = c.spatialBlend;
    source->RolloffMode = c.mode;
    // Set for all rows, though only the Custom row should feel it. The keys are read over distance
    // / MaxDistance: 5 / 10 = 0.5, halfway from 1 to 0.2, gives 0.6.
    source->CustomRolloff = {{0, 1}, {1, 0.2f}};
    source->MinDistance = 1;
    source->MaxDistance = 10;
    source->Mute = c.mute;
    source->Play();
    // Read with no step after Play, so the voice must carry its gain and pan from the start.
    AudioVoice voice = OnlyVoice();
    EXPECT_NEAR(voice.Gain, c.gain, 1e-5f);
    EXPECT_NEAR(voice.Pan, c.pan, 1e-5f);
}

// Linear at 5.5 gives (10 - 5.5) / (10 - 1) = 0.5, and logarithmic at 4 gives 1 / 4. Past
// MaxDistance the logarithmic gain holds at 1 / 10, while the linear one is 0. A blend of 0.5 at
// distance 10 mixes the flat gain 1 with the linear 0 to 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, AudioPlacement,
    ::testing::Values(Placement{"flat", {5.5f, 0, 0}, 0, AudioRolloffMode::Linear, false, 1, 0},
                      Placement{"linear-half", {5.5f, 0, 0}, 1, AudioRolloffMode::Linear, false, 0.5f, 1},
                      Placement{"linear-beyond", {0, 0, 20}, 1, AudioRolloffMode::Linear, false, 0, 0},
                      Placement{"linear-blend", {0, 0, -10}, 0.5f, AudioRolloffMode::Linear, false, 0.5f, 0},
                      Placement{"log-near", {0, 0.5f, 0}, 1, AudioRolloffMode::Logarithmic, false, 1, 0},
                      Placement{"log-four", {-4, 0, 0}, 1, AudioRolloffMode::Logarithmic, false, 0.25f, -1},
                      Placement{"log-held-past-max", {0, 0, 40}, 1, AudioRolloffMode::Logarithmic, false, 0.1f, 0},
                      Placement{"custom-half", {0, 0, 5}, 1, AudioRolloffMode::Custom, false, 0.6f, 0},
                      Placement{"muted", {1, 0, 0}, 0, AudioRolloffMode::Linear, true, 0, 0}),
    [](const auto& info) {
        std::string name = info.param.label;
        // GoogleTest accepts only letters, digits and underscores in parameter names.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(AudioSourceTest, ClipAtPointPlaysOutWithoutASourceAndGoesWithTheScene) {
    GameObject::Create("ears")->AddComponent<AudioListener>();
    AudioSource::PlayClipAtPoint(Second(), {0, 0, 4}, 0.8f);
    AudioVoice voice = OnlyVoice();
    EXPECT_NEAR(voice.Gain, 0.2f, 1e-5f);  // 0.8 at a quarter, logarithmic from 1
    EXPECT_EQ(voice.Position, Vec3(0, 0, 4));
    // 19 steps reach 0.95 s, so the sound must still be there; the twentieth completes its second.
    for (int i = 0; i < 19; ++i) world.Step(Frame);
    EXPECT_EQ(AudioSystem::Current().Voices().size(), 1u);
    world.Step(Frame);
    EXPECT_TRUE(AudioSystem::Current().Voices().empty());
    AudioSource::PlayClipAtPoint(Second(), {0, 0, 0});
    // No step in between: unloading the scene must itself cut a sound that has only just begun.
    AudioSystem::Current().SceneUnloading();
    EXPECT_TRUE(AudioSystem::Current().Voices().empty());
}

}  // namespace

// The desktop's sound through a real OpenAL loopback device: what reaches
// each ear for voices placed, moved and stopped the way the runtime lists them.

#include "apps/desktop/openal_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using Desktop::OpenAlMixer;
using Engine::AudioClip;
using Engine::AudioVoice;
using Engine::Vec3;

constexpr int kRate = 44100;
constexpr float kFrame = 1.0f / 60;
// OpenAL eases gain changes in and its limiter looks ahead a little, so the
// first moments after a change still carry some of what came before.
constexpr float kSettle = 0.05f;

// A mono tone of `hertz` at `level` of full scale, silent for its first `silence` seconds.
std::shared_ptr<const AudioClip> Tone(float hertz, float seconds, float level = 0.5f, float silence = 0) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        float t = static_cast<float>(i) / kRate;
        float value = t < silence ? 0 : level * std::sin(2 * std::numbers::pi_v<float> * hertz * t);
        samples.push_back(static_cast<std::int16_t>(value * 32767));
    }
    return std::make_shared<AudioClip>("tone", 1, kRate, std::move(samples));
}

AudioVoice Voice(std::shared_ptr<const AudioClip> clip, std::uint64_t id = 1) {
    AudioVoice voice;
    voice.Id = id;
    voice.Clip = std::move(clip);
    voice.Loop = true;
    return voice;
}

AudioVoice Placed(std::shared_ptr<const AudioClip> clip, Vec3 position, std::uint64_t id = 1) {
    AudioVoice voice = Voice(std::move(clip), id);
    voice.Position = position;
    voice.SpatialBlend = 1;
    return voice;
}

struct Ears {
    std::vector<float> left, right;
    static double Rms(const std::vector<float>& samples) {
        double sum = 0;
        for (float s : samples) sum += static_cast<double>(s) * s;
        return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
    }
    double Left() const { return Rms(left); }
    double Right() const { return Rms(right); }
    int Crossings() const {
        int count = 0;
        for (std::size_t i = 1; i < left.size(); ++i) count += (left[i - 1] < 0) != (left[i] < 0);
        return count;
    }
    float Peak() const {
        float peak = 0;
        for (const auto* side : {&left, &right})
            for (float s : *side) peak = std::max(peak, std::abs(s));
        return peak;
    }
};

Ears Render(OpenAlMixer& mixer, float seconds) {
    std::vector<float> stereo(static_cast<std::size_t>(seconds * kRate) * 2);
    mixer.Render(stereo);
    Ears ears;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        ears.left.push_back(stereo[i]);
        ears.right.push_back(stereo[i + 1]);
    }
    return ears;
}

// The ears at the origin, facing the game's forward (+z).
const Engine::AudioListenerPose kEars{};

class OpenAlMixerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mixer.Open(kRate)); }
    // One frame's submission, then `seconds` of what it sounds like once settled.
    Ears Play(const std::vector<AudioVoice>& voices, float seconds = 0.2f,
              const std::optional<Engine::AudioListenerPose>& listener = kEars) {
        mixer.Submit(voices, listener, kFrame);
        Render(mixer, kSettle);
        return Render(mixer, seconds);
    }

    OpenAlMixer mixer;
};

TEST_F(OpenAlMixerTest, FlatVoicesSoundInBothEarsAtTheirVolume) {
    auto tone = Tone(440, 1);
    AudioVoice loud = Voice(tone, 1);
    Ears full = Play({loud});
    EXPECT_GT(full.Left(), 0.05);
    EXPECT_NEAR(full.Left(), full.Right(), 1e-3);
    loud.Volume = 0.5f;
    Ears half = Play({loud});
    EXPECT_NEAR(half.Left() / full.Left(), 0.5, 0.05);
}

TEST_F(OpenAlMixerTest, PlacedVoicesSoundFromTheirSideOfTheListener) {
    auto tone = Tone(440, 1);
    Ears right = Play({Placed(tone, {3, 0, 0}, 1)});
    EXPECT_GT(right.Right(), 2 * right.Left());
    Ears left = Play({Placed(tone, {-3, 0, 0}, 2)});
    EXPECT_GT(left.Left(), 2 * left.Right());
    // Turned round, the ears hear the same voice on the other side.
    Engine::AudioListenerPose turned{{0, 0, 0}, glm::angleAxis(std::numbers::pi_v<float>, Vec3{0, 1, 0})};
    Ears behind = Play({Placed(tone, {3, 0, 0}, 3)}, 0.2f, turned);
    EXPECT_GT(behind.Left(), 2 * behind.Right());
}

TEST_F(OpenAlMixerTest, DistanceFollowsTheVoicesRolloff) {
    auto tone = Tone(440, 1);
    auto loudnessAt = [&](float distance, Engine::AudioRolloffMode mode, std::uint64_t id) {
        AudioVoice voice = Placed(tone, {0, 0, distance}, id);
        voice.RolloffMode = mode;
        voice.MinDistance = 1;
        voice.MaxDistance = 10;
        Ears ears = Play({voice});
        return ears.Left();
    };
    using Mode = Engine::AudioRolloffMode;
    // Logarithmic: MinDistance / distance, held from MaxDistance on.
    EXPECT_NEAR(loudnessAt(4, Mode::Logarithmic, 1) / loudnessAt(2, Mode::Logarithmic, 2), 0.5, 0.05);
    EXPECT_NEAR(loudnessAt(20, Mode::Logarithmic, 3) / loudnessAt(10, Mode::Logarithmic, 4), 1, 0.05);
    // Linear: 1 at MinDistance down to 0 at MaxDistance.
    EXPECT_NEAR(loudnessAt(5.5f, Mode::Linear, 5) / loudnessAt(1, Mode::Linear, 6), 0.5, 0.05);
    EXPECT_LT(loudnessAt(10, Mode::Linear, 7), 1e-3);
}

TEST_F(OpenAlMixerTest, AnApproachingVoiceSoundsHigher) {
    auto tone = Tone(1000, 2);
    Ears still = Play({Placed(tone, {0, 0, 50}, 1)}, 0.5f);
    // Coming at 40 m/s: the next frame finds it that much closer.
    mixer.Submit({Placed(tone, {0, 0, 50}, 2)}, kEars, kFrame);
    Ears coming = Play({Placed(tone, {0, 0, 50 - 40 * kFrame}, 2)}, 0.5f);
    double ratio = static_cast<double>(coming.Crossings()) / still.Crossings();
    EXPECT_NEAR(ratio, 343.3 / (343.3 - 40), 0.03);
    // A voice that asks for no Doppler shift keeps its pitch.
    AudioVoice steady = Placed(tone, {0, 0, 50}, 3);
    steady.DopplerLevel = 0;
    mixer.Submit({steady}, kEars, kFrame);
    steady.Position.z -= 40 * kFrame;
    EXPECT_NEAR(static_cast<double>(Play({steady}, 0.5f).Crossings()) / still.Crossings(), 1, 0.01);
}

TEST_F(OpenAlMixerTest, ALoudMixIsLimitedInsteadOfClipping) {
    auto tone = Tone(440, 1, 1.0f);
    Ears ears = Play({Voice(tone, 1), Voice(tone, 2), Voice(tone, 3), Voice(tone, 4)}, 0.5f);
    EXPECT_GT(ears.Peak(), 0.5f);
    EXPECT_LE(ears.Peak(), 1.0f);
}

TEST_F(OpenAlMixerTest, OneShotsEndPausedAndDroppedVoicesAreSilent) {
    AudioVoice once = Voice(Tone(440, 0.15f));
    once.Loop = false;
    Ears played = Play({once}, 0.3f);
    EXPECT_GT(Ears::Rms({played.left.begin(), played.left.begin() + kRate / 20}), 0.05);
    EXPECT_LT(Ears::Rms({played.left.end() - kRate / 10, played.left.end()}), 1e-4);
    EXPECT_LT(Play({once}).Left(), 1e-4);  // still listed this frame: it stays ended

    AudioVoice held = Voice(Tone(440, 1), 2);
    held.Paused = true;
    EXPECT_LT(Play({held}).Left(), 1e-4);
    held.Paused = false;
    EXPECT_GT(Play({held}).Left(), 0.05);
    EXPECT_LT(Play({}, 0.2f).Left(), 1e-4);
}

TEST_F(OpenAlMixerTest, VoicesStartWhereTheGameSaysAndFollowItsJumps) {
    auto halfSilent = Tone(440, 1, 0.5f, 0.5f);  // silent, then a tone
    EXPECT_LT(Play({Voice(halfSilent, 1)}, 0.1f).Left(), 1e-4);
    AudioVoice late = Voice(halfSilent, 2);
    late.Cursor = 0.6 * kRate;
    EXPECT_GT(Play({late}, 0.1f).Left(), 0.05);
    AudioVoice jumped = Voice(halfSilent, 1);
    jumped.Cursor = 0.7 * kRate;  // far from where voice 1 plays: a seek
    EXPECT_GT(Play({jumped}, 0.1f).Left(), 0.05);
}

}  // namespace

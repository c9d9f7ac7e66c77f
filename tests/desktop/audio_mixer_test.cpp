/*
 * Checks the mixer by pulling a few stereo frames from it and comparing the samples with values
 * worked out by hand. A test submits the full list of voices as the game would in a frame, then
 * Pull has the mixer fill a buffer of left and right samples in turn. Between submissions the
 * mixer keeps its own play position for a voice, so the same Id must be used to continue a sound.
 */
#include "apps/desktop/audio_mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Desktop::AudioMixer;
using Engine::AudioClip;
using Engine::AudioVoice;

namespace {

constexpr int kRate = 8;  // output frames per second, small enough to read by eye

// A mono clip whose frame i holds (i + 1) / 16 of full scale.
std::shared_ptr<const AudioClip> Ramp(int frames, int frequency = kRate) {
    std::vector<std::int16_t> samples;
    // Full scale is 32768 and 2048 is a sixteenth of it, so frame 0 plays as 0.0625 and frame 2 as
    // 0.1875. A sample thus tells which clip frame was played.
    for (int i = 0; i < frames; ++i) samples.push_back(static_cast<std::int16_t>((i + 1) * 2048));
    return std::make_shared<AudioClip>("ramp", 1, frequency, std::move(samples));
}

// Voices submitted together need different ids; the default suits tests with one voice.
AudioVoice Voice(std::shared_ptr<const AudioClip> clip, std::uint64_t id = 1) {
    AudioVoice voice;
    voice.Id = id;
    voice.Clip = std::move(clip);
    return voice;
}

// Left and right samples of `frames` output frames.
std::vector<float> Pull(AudioMixer& mixer, int frames) {
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(stereo);
    return stereo;
}

std::vector<float> Left(const std::vector<float>& stereo) {
    std::vector<float> left;
    // Even indexes are the left ear, odd ones the right.
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

TEST(AudioMixerTest, ClipFramesReachBothEarsScaledByGainAndPan) {
    struct Case {
        float gain, pan, left, right;
    };
    // Pan lowers the ear on the far side and leaves the near one at full gain: -0.5 keeps left at
    // 1 and brings right down to 1 - 0.5 = 0.5.
    const Case cases[] = {
        {1, 0, 1, 1},
        {0.5f, 0, 0.5f, 0.5f},
        {1, 1, 0, 1},     // fully right
        {1, -0.5f, 1, 0.5f},
    };
    for (const Case& c : cases) {
        AudioMixer mixer(kRate);
        AudioVoice voice = Voice(Ramp(4));
        voice.Gain = c.gain;
        voice.Pan = c.pan;
        mixer.Submit({voice});
        std::vector<float> out = Pull(mixer, 2);
        SCOPED_TRACE(testing::Message() << "gain " << c.gain << " pan " << c.pan);
        EXPECT_FLOAT_EQ(out[0], c.left * 0.0625f);
        EXPECT_FLOAT_EQ(out[1], c.right * 0.0625f);
        // Index 2 is the left sample of the second frame, where the ramp has reached 2/16.
        EXPECT_FLOAT_EQ(out[2], c.left * 0.125f);
    }
}

TEST(AudioMixerTest, OneShotsEndAndLoopsWrap) {
    AudioMixer mixer(kRate);
    AudioVoice once = Voice(Ramp(3), 1);
    mixer.Submit({once});
    EXPECT_EQ(Left(Pull(mixer, 5)), (std::vector<float>{0.0625f, 0.125f, 0.1875f, 0, 0}));
    mixer.Submit({once});  // the game still lists it this frame: it stays ended
    EXPECT_EQ(Left(Pull(mixer, 2)), (std::vector<float>{0, 0}));

    AudioMixer looping(kRate);
    AudioVoice loop = Voice(Ramp(3), 2);
    loop.Loop = true;
    looping.Submit({loop});
    // After the third clip frame the loop starts again at frame 0 without a gap.
    EXPECT_EQ(Left(Pull(looping, 5)), (std::vector<float>{0.0625f, 0.125f, 0.1875f, 0.0625f, 0.125f}));
}

TEST(AudioMixerTest, ClipRateAndPitchSetTheSpeed) {
    // A clip at half the output rate, or pitch 0.5, spans two output frames per clip frame.
    AudioMixer slowClip(kRate);
    slowClip.Submit({Voice(Ramp(4, kRate / 2))});
    // The clip advances 4 / 8 = 0.5 frames for each output frame. The second sample lies halfway
    // between 0.0625 and 0.125, and blending the two gives 0.09375.
    EXPECT_EQ(Left(Pull(slowClip, 3)), (std::vector<float>{0.0625f, 0.09375f, 0.125f}));

    AudioMixer lowPitch(kRate);
    AudioVoice voice = Voice(Ramp(4));
    voice.Pitch = 0.5f;
    lowPitch.Submit({voice});
    EXPECT_EQ(Left(Pull(lowPitch, 3)), (std::vector<float>{0.0625f, 0.09375f, 0.125f}));
}

TEST(AudioMixerTest, PlayPositionIsKeptAcrossFramesUnlessTheGameMovesItFar) {
    AudioMixer mixer(kRate);
    auto clip = Ramp(16);
    AudioVoice voice = Voice(clip);
    mixer.Submit({voice});
    // Moves the mixer's own position to clip frame 2.
    Pull(mixer, 2);
    voice.Cursor = 1;  // the game's clock lags the device a little: keep going
    mixer.Submit({voice});
    // Frame 2 is played, worth 3/16. Following the cursor back to frame 1 would repeat a frame and
    // be heard as a stutter.
    EXPECT_FLOAT_EQ(Left(Pull(mixer, 1))[0], 3 * 0.0625f);
    voice.Cursor = 10;  // a jump: follow it
    mixer.Submit({voice});
    // The mixer stood at frame 3, seven frames from the cursor, so it moves to frame 10, worth
    // 11/16.
    EXPECT_FLOAT_EQ(Left(Pull(mixer, 1))[0], 11 * 0.0625f);
}

TEST(AudioMixerTest, PausedAndDroppedVoicesAreSilent) {
    AudioMixer mixer(kRate);
    AudioVoice voice = Voice(Ramp(8));
    voice.Paused = true;
    mixer.Submit({voice});
    EXPECT_EQ(Left(Pull(mixer, 2)), (std::vector<float>{0, 0}));
    voice.Paused = false;
    mixer.Submit({voice});
    EXPECT_FLOAT_EQ(Left(Pull(mixer, 1))[0], 0.0625f);  // a paused voice did not advance
    // A voice missing from the new list stops, even though its clip has frames left.
    mixer.Submit({});
    EXPECT_EQ(Left(Pull(mixer, 2)), (std::vector<float>{0, 0}));
}

TEST(AudioMixerTest, LoudMixesClipInsteadOfWrapping) {
    AudioMixer mixer(kRate);
    // One voice is 30000 / 32768, about 0.92, so three add up to about 2.75 and have to be held at
    // 1.
    std::vector<std::int16_t> loud(4, 30000);
    auto clip = std::make_shared<AudioClip>("loud", 1, kRate, std::move(loud));
    mixer.Submit({Voice(clip, 1), Voice(clip, 2), Voice(clip, 3)});
    for (float sample : Pull(mixer, 2)) EXPECT_FLOAT_EQ(sample, 1.0f);
}

}  // namespace

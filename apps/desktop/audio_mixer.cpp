/*
 * Mixes the submitted voices into stereo, with one mutex guarding the voice table that both public
 * calls use. Submit rebuilds the table and carries play positions over by voice id; Mix moves
 * those positions on as it reads samples. Between submissions the mixer's own cursor therefore
 * decides where a voice is.
 */
#include "apps/desktop/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace Desktop {
namespace {

// Drift beyond this (seconds) means the game moved the voice on purpose.
constexpr double kResyncSeconds = 0.25;

// One sample of a channel at a fractional frame, linearly interpolated.
float SampleAt(const Engine::AudioClip& clip, double frame, int channel, bool loop) {
    int frames = clip.Samples();
    auto index = static_cast<int>(frame);
    float t = static_cast<float>(frame - index);
    // After the last frame comes the first one in a loop, and the last itself otherwise, so the
    // read stays inside the clip.
    int next = index + 1 >= frames ? (loop ? 0 : index) : index + 1;
    int channels = clip.Channels();
    int source = std::min(channel, channels - 1);  // a mono clip feeds both ears
    const auto& data = clip.Data();
    float a = data[static_cast<std::size_t>(index * channels + source)];
    float b = data[static_cast<std::size_t>(next * channels + source)];
    return (a + (b - a) * t) / 32768.0f;
}

}  // namespace

void AudioMixer::Submit(std::vector<Engine::AudioVoice> voices) {
    std::lock_guard lock(_mutex);
    std::unordered_map<std::uint64_t, Playing> next;
    for (Engine::AudioVoice& voice : voices) {
        if (!voice.Clip || voice.Clip->Samples() == 0) continue;
        Playing playing{voice, voice.Cursor};
        if (auto known = _playing.find(voice.Id); known != _playing.end()) {
            double drift = std::abs(known->second.cursor - voice.Cursor) / voice.Clip->Frequency();
            // A looping voice may sit on either side of the wrap.
            double length = voice.Clip->Length();
            // In a 2-second loop, cursors at 1.95 and 0.05 differ by 1.9 but are only 2 - 1.9 =
            // 0.1 apart across the wrap, so the mixer's cursor is kept.
            if (voice.Loop) drift = std::min(drift, length - drift);
            if (drift < kResyncSeconds) playing.cursor = known->second.cursor;
            // A finished voice stays silent for as long as its id keeps being submitted.
            playing.ended = known->second.ended;
        }
        next.emplace(voice.Id, std::move(playing));
    }
    _playing = std::move(next);
}

void AudioMixer::Mix(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    std::lock_guard lock(_mutex);
    for (auto& [id, playing] : _playing) MixVoice(playing, stereo);
    for (float& sample : stereo) sample = std::clamp(sample, -1.0f, 1.0f);
}

void AudioMixer::MixVoice(Playing& playing, std::span<float> stereo) const {
    const Engine::AudioVoice& voice = playing.voice;
    if (voice.Paused || playing.ended) return;
    const Engine::AudioClip& clip = *voice.Clip;
    // Clip frames per output frame: a 22050 Hz clip at a 44100 Hz output and pitch 1 advances by
    // 0.5.
    double step = static_cast<double>(clip.Frequency()) / _outputRate * voice.Pitch;
    double frames = clip.Samples();
    float pan = std::clamp(voice.Pan, -1.0f, 1.0f);
    // Panning only lowers the far side: at 0.5 the left gets half the gain and the right all of
    // it.
    float left = voice.Gain * std::min(1.0f, 1 - pan);
    float right = voice.Gain * std::min(1.0f, 1 + pan);
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        if (playing.cursor >= frames) {
            if (!voice.Loop) {
                playing.ended = true;
                return;
            }
            // The remainder keeps the overshoot, so a loop does not slip in time.
            playing.cursor = std::fmod(playing.cursor, frames);
        }
        stereo[i] += left * SampleAt(clip, playing.cursor, 0, voice.Loop);
        stereo[i + 1] += right * SampleAt(clip, playing.cursor, 1, voice.Loop);
        playing.cursor += step;
    }
}

}  // namespace Desktop

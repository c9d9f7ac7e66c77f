#pragma once
// Mixes the game's voices into stereo float samples. The game thread hands
// over the voices after each frame; the sound device's thread pulls samples.
// Each voice keeps its own play position here, started where the game says
// it is and corrected only when the two drift far apart (a seek, a long
// stall), so the sound stays continuous between frames.

#include "platform/audio/audio_system.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

namespace Desktop {

class AudioMixer {
public:
    explicit AudioMixer(int outputRate) : _outputRate(outputRate) {}

    // Game thread: the voices sounding now. Voices left out stop.
    void Submit(std::vector<Engine::AudioVoice> voices);
    // Device thread: fills interleaved left/right samples.
    void Mix(std::span<float> stereo);

private:
    struct Playing {
        Engine::AudioVoice voice;
        double cursor = 0;  // frames into the clip
        bool ended = false;
    };
    void MixVoice(Playing& playing, std::span<float> stereo) const;

    int _outputRate;
    std::mutex _mutex;
    std::unordered_map<std::uint64_t, Playing> _playing;
};

}  // namespace Desktop

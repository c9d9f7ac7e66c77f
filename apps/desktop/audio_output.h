#pragma once
// The sound device, playing the game's voices. When the system's device
// cannot be opened (no sound card, as on a build machine) the game plays
// into SDL's dummy driver.

#include "apps/desktop/audio_mixer.h"

#include <SDL.h>

namespace Desktop {

class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void Open();
    // Held while the window is out of sight; nothing is mixed meanwhile.
    void SetPaused(bool paused);
    // After each frame: what sounds now.
    void Submit(std::vector<Engine::AudioVoice> voices) { _mixer.Submit(std::move(voices)); }

private:
    static constexpr int kRate = 44100;
    static void Fill(void* self, Uint8* stream, int length);
    bool TryOpen();

    AudioMixer _mixer{kRate};
    SDL_AudioDeviceID _device = 0;
    bool _paused = false;
};

}  // namespace Desktop

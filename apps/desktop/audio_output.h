#pragma once
// The sound device: SDL opens the output (the system's, else its dummy
// driver, as on a build machine with no sound card) and pulls samples that
// OpenAL mixes from the game's voices.

#include "apps/desktop/openal_mixer.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace Desktop {

class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void Open();
    // After each frame of `seconds`: what sounds now, and where the ears are.
    void Submit(const std::vector<Engine::AudioVoice>& voices, const std::optional<Engine::AudioListenerPose>& listener,
                float seconds) {
        _mixer.Submit(voices, listener, seconds);
    }
    // Held while the window is out of sight; nothing is mixed meanwhile.
    void SetPaused(bool paused);

private:
    static constexpr int kRate = 44100;
    static void Fill(void* self, Uint8* stream, int length);
    bool OpenARealDriver();
    bool OpenDriver(const char* driver);
    bool TryOpen();

    OpenAlMixer _mixer;
    SDL_AudioDeviceID _device = 0;
    bool _paused = false;
};

}  // namespace Desktop

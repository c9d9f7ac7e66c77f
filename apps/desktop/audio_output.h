#pragma once
// The sound device. When the system's device cannot be opened (no sound
// card, as on a build machine) the game plays into SDL's dummy driver.

#include <SDL.h>

namespace Desktop {

class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void Open();
    bool IsOpen() const { return _device != 0; }
    int SampleRate() const { return _spec.freq; }

private:
    static void Fill(void* self, Uint8* stream, int length);
    bool TryOpen();

    SDL_AudioDeviceID _device = 0;
    SDL_AudioSpec _spec{};
};

}  // namespace Desktop

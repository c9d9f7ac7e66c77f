#include "apps/desktop/audio_output.h"

#include "platform/log.h"

namespace Desktop {

AudioOutput::~AudioOutput() {
    if (_device) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && TryOpen()) return;
    Engine::Log::Warning("No sound device ({}); playing into the dummy driver", SDL_GetError());
    SDL_AudioQuit();
    if (SDL_AudioInit("dummy") == 0 && TryOpen()) return;
    Engine::Log::Error("Sound is off: even the dummy driver failed ({})", SDL_GetError());
}

void AudioOutput::SetPaused(bool paused) {
    if (paused == _paused || !_device) return;
    _paused = paused;
    SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

bool AudioOutput::TryOpen() {
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &AudioOutput::Fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the device really takes.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!_device) return false;
    SDL_PauseAudioDevice(_device, 0);
    Engine::Log::Info("Sound on {} at {} Hz", SDL_GetCurrentAudioDriver(), kRate);
    return true;
}

void AudioOutput::Fill(void* self, Uint8* stream, int length) {
    auto* samples = reinterpret_cast<float*>(stream);
    static_cast<AudioOutput*>(self)->_mixer.Mix({samples, static_cast<std::size_t>(length) / sizeof(float)});
}

}  // namespace Desktop

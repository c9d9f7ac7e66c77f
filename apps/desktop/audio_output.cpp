#include "apps/desktop/audio_output.h"

#include "platform/log.h"

#include <filesystem>
#include <string_view>

namespace Desktop {
namespace {

// ALSA (and sndio, which plays through it) with no sound card prints a page
// of complaints before it fails; there is no card when the kernel shows no
// sound devices.
bool Hopeless(std::string_view driver) {
    std::error_code ignored;
    return (driver == "alsa" || driver == "sndio") && !std::filesystem::exists("/dev/snd", ignored);
}

}  // namespace

AudioOutput::~AudioOutput() {
    if (_device) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The player's SDL_AUDIODRIVER is taken as it is; otherwise each real
// driver is tried in SDL's order, then the dummy one.
void AudioOutput::Open() {
    if (!_mixer.Open(kRate)) return;
    bool opened = SDL_getenv("SDL_AUDIODRIVER") ? SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && TryOpen() : OpenARealDriver();
    if (opened) return;
    Engine::Log::Warning("No sound device; playing into the dummy driver");
    if (OpenDriver("dummy")) return;
    Engine::Log::Error("Sound is off: even the dummy driver failed ({})", SDL_GetError());
}

bool AudioOutput::OpenARealDriver() {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        std::string_view driver = SDL_GetAudioDriver(i);
        if (driver != "dummy" && driver != "disk" && !Hopeless(driver) && OpenDriver(driver.data())) return true;
    }
    return false;
}

bool AudioOutput::OpenDriver(const char* driver) {
    SDL_AudioQuit();
    return SDL_AudioInit(driver) == 0 && TryOpen();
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
    Engine::Log::Info("Sound on {} at {} Hz, mixed by OpenAL", SDL_GetCurrentAudioDriver(), kRate);
    return true;
}

void AudioOutput::Fill(void* self, Uint8* stream, int length) {
    auto* samples = reinterpret_cast<float*>(stream);
    static_cast<AudioOutput*>(self)->_mixer.Render({samples, static_cast<std::size_t>(length) / sizeof(float)});
}

}  // namespace Desktop

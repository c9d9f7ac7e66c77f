#pragma once
// The game's voices played through OpenAL Soft on a loopback device: OpenAL
// places, resamples and mixes them (its distance models, Doppler shift and
// output limiter) into float samples that whoever owns the sound device
// pulls, so SDL keeps choosing the output, its dummy driver included.
//
// The game thread submits the voices after each frame; the device's thread
// renders. OpenAL locks its own state, and a frame's changes are applied as
// one batch, so the device never hears half a frame.

#include "platform/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Desktop {

class OpenAlMixer {
public:
    OpenAlMixer() = default;
    ~OpenAlMixer();
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    // Stereo float output at `rate` frames per second; false (logged) when
    // OpenAL cannot mix here, and the game is then silent.
    bool Open(int rate);
    bool IsOpen() const { return _context != nullptr; }

    // Game thread, after each frame of `seconds`: the voices sounding now and
    // where the ears are. Voices left out stop.
    void Submit(const std::vector<Engine::AudioVoice>& voices, const std::optional<Engine::AudioListenerPose>& listener,
                float seconds);
    // Device thread: fills interleaved left/right samples (silence when closed).
    void Render(std::span<float> stereo);

private:
    struct Source {
        ALuint id = 0;
        Engine::Vec3 lastPosition{0};
        bool started = false;
        bool seen = false;  // listed in this frame's submission
    };
    struct Buffer {
        ALuint id = 0;
        std::weak_ptr<const Engine::AudioClip> clip;
    };

    void PlaceListener(const std::optional<Engine::AudioListenerPose>& listener, float seconds);
    void Update(Source& source, const Engine::AudioVoice& voice, bool hasListener, float seconds);
    void Place(const Source& source, const Engine::AudioVoice& voice, bool hasListener, Engine::Vec3 velocity);
    void FollowCursor(Source& source, const Engine::AudioVoice& voice);
    ALuint BufferOf(const Engine::AudioClipPtr& clip);
    void DropUnseen();
    void DropUnusedBuffers();

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::unordered_map<std::uint64_t, Source> _sources;
    std::unordered_map<const Engine::AudioClip*, Buffer> _buffers;
    Engine::Vec3 _listenerLast{0};
    bool _listenerKnown = false;
};

}  // namespace Desktop

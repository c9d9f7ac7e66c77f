#pragma once
// The audio state of a world: every voice that sounds, advanced on real
// time at the start of each frame. Voices() is what the desktop mixer
// reads each frame; the simulator only keeps the state.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// How a voice without a source sounds (PlayClipAtPoint and the kit's helpers).
struct AudioVoiceSettings {
    float Volume = 1;
    float Pitch = 1;
    float SpatialBlend = 1;
    float MinDistance = 1;
    float MaxDistance = 500;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
};

// One sounding voice as the mixer needs it this frame. Gain and Pan are the
// runtime's own placing of it; a mixer with distance models of its own
// (the desktop's) places it from Volume, the distance settings and Position.
struct AudioVoice {
    std::uint64_t Id = 0;  // stays the same for the voice's whole life
    AudioClipPtr Clip;
    double Cursor = 0;  // frames into the clip at the start of this frame
    float Pitch = 1;    // rate factor, not negative
    float Gain = 1;     // volume, mute and distance attenuation together
    float Pan = 0;      // -1 left .. 1 right of the listener
    bool Loop = false;
    bool Paused = false;
    Vec3 Position{0, 0, 0};
    float Volume = 1;        // volume and mute, before distance
    float SpatialBlend = 0;  // 0 flat, 1 fully positioned
    float MinDistance = 1;
    float MaxDistance = 500;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float DopplerLevel = 1;
};

// Where the ears are: the first enabled listener's transform.
struct AudioListenerPose {
    Vec3 Position{0, 0, 0};
    Quat Rotation{1, 0, 0, 0};
};

class AudioSystem final : public Subsystem {
public:
    static AudioSystem& Current();
    AudioSystem();

    std::vector<AudioVoice> Voices() const;
    // The same into `voices` (emptied first, its storage kept), for a caller every frame.
    void Voices(std::vector<AudioVoice>& voices) const;
    // None when no listener is enabled (nothing is then attenuated).
    std::optional<AudioListenerPose> Listener() const;
    // A fire-and-forget voice at a point; answers its id.
    std::uint64_t PlayAtPoint(const AudioClipPtr& clip, const Vec3& position, const AudioVoiceSettings& settings);

    void BeginFrame() override;
    void SceneUnloading() override;

private:
    friend class AudioSource;
    friend class AudioListener;

    struct Voice {
        std::uint64_t id = 0;
        Ref<AudioSource> source;
        bool fromSource = false;  // false for voices played at a point
        bool main = false;        // the source's Clip, as opposed to a one-shot
        AudioClipPtr clip;
        double cursor = 0;
        float volumeScale = 1;
        bool paused = false;
        Vec3 position{0, 0, 0};
        AudioVoiceSettings settings;
    };

    void Start(AudioSource& source, const AudioClipPtr& clip, bool main, float volumeScale);
    void StopAll(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;
    Voice* MainVoice(const AudioSource& source);
    const Voice* MainVoice(const AudioSource& source) const;
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    // Each enabled source keeps room for a few voices, so a sound started in a
    // steady frame allocates nothing however many sources play at once.
    void SourceEnabled();
    void SourceDisabled() {
        if (_enabledSources > 0) --_enabledSources;
    }

    AudioVoice Describe(const Voice& voice) const;
    bool Advance(Voice& voice, double seconds);  // false once it has ended

    std::vector<Voice> _voices;
    std::vector<AudioListener*> _listeners;
    std::uint64_t _nextId = 1;
    std::size_t _enabledSources = 0;
};

}  // namespace Engine

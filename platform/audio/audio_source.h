#pragma once
// A sound emitter on an object. The runtime keeps which clips sound where
// and how loud; the desktop app plays them (AudioSystem::Voices()) through
// OpenAL, whose distance models follow the rolloff settings here.
//
// Sound runs on real (unscaled) time: a clip plays out in Length / Pitch
// seconds whatever the time scale, so menus paused at time scale 0 keep
// their sounds. Pause() is the way to hold a sound.

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <vector>

namespace Engine {

enum class AudioRolloffMode {
    Logarithmic,  // MinDistance / distance, held from MaxDistance on
    Linear,       // 1 at MinDistance down to 0 at MaxDistance
    Custom        // CustomRolloff: (distance / MaxDistance, gain) keys
};

class AudioSource : public Behaviour {
    ZS_COMPONENT(AudioSource)
public:
    AudioClipRef Clip;
    float Volume = 1;  // 0..1
    float Pitch = 1;   // playback speed; the sign is ignored
    bool Loop = false;
    bool Mute = false;
    bool PlayOnAwake = true;  // plays Clip whenever the source is enabled
    float SpatialBlend = 0;   // 0 flat, 1 fully positioned
    float DopplerLevel = 1;   // how much motion shifts the pitch: 0 none, 1 natural (desktop sound only)
    bool BypassEffects = false;          // there are no effects; kept for the data
    bool BypassListenerEffects = false;  // likewise
    bool BypassReverbZones = false;      // likewise
    float MinDistance = 1;
    float MaxDistance = 500;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    std::vector<Vec2> CustomRolloff;

    void Fields(FieldVisitor& v) override;

    // Starts Clip from its beginning (again, if it was playing); one-shots go on.
    void Play();
    // Plays `clip` once over whatever else the source plays, at Volume × volumeScale.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    // Silences everything the source plays, one-shots too.
    void Stop();
    void Pause();
    void UnPause();
    // True while Clip or a one-shot sounds (not while paused).
    bool IsPlaying() const;
    // Seconds into Clip's playback; 0 when it does not play.
    float Time() const;
    void SetTime(float seconds);

    // Plays `clip` once at a point, fully positioned, with no source.
    static void PlayClipAtPoint(const AudioClipPtr& clip, const Vec3& position, float volume = 1);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Playable(const char* what) const;
    bool _rolloffWarned = false;
};

// The ears: sounds are placed and attenuated relative to the first enabled
// listener (the main camera carries it). Without one nothing is attenuated.
class AudioListener : public Behaviour {
    ZS_COMPONENT(AudioListener)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

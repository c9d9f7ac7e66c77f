/*
 * Lets a component play, pause and seek sounds, while the voices themselves live in the world's
 * AudioSystem. A source can have one main voice, started by Play, along with one-shots; Time and
 * SetTime deal with the main voice, and Stop and Pause with both kinds. Starting a sound needs a
 * current world, whereas stopping and querying go through FindSystem and do nothing without one.
 * Enabling and disabling keep the system's count of sources and its list of listeners up to date.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/engine/registry.h"
#include "platform/log.h"

#include <cmath>

namespace Engine {
namespace {

// Null when there is no current world or it has no audio system, which callers treat as nothing
// playing.
AudioSystem* FindSystem() { return World::HasCurrent() ? World::Current().Find<AudioSystem>() : nullptr; }

}  // namespace

// Names the members that a field visitor sees; a new setting must be added here to be among them.
void AudioSource::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Clip);
    ZS_FIELD(v, Volume);
    ZS_FIELD(v, Pitch);
    ZS_FIELD(v, Loop);
    ZS_FIELD(v, Mute);
    ZS_FIELD(v, PlayOnAwake);
    ZS_FIELD(v, SpatialBlend);
    ZS_FIELD(v, DopplerLevel);
    ZS_FIELD(v, BypassEffects);
    ZS_FIELD(v, BypassListenerEffects);
    ZS_FIELD(v, BypassReverbZones);
    ZS_FIELD(v, MinDistance);
    ZS_FIELD(v, MaxDistance);
    ZS_FIELD(v, RolloffMode);
    ZS_FIELD(v, CustomRolloff);
}

// Gate for starting sounds. The text passed in completes the warning, as in "cannot play".
bool AudioSource::Playable(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("AudioSource on '{}' is disabled and cannot {}", Name(), what);
    return false;
}

void AudioSource::Play() {
    if (!Clip) {
        Log::Warning("AudioSource on '{}' has no clip to play", Name());
        return;
    }
    if (!Playable("play")) return;
    // The flag limits this warning to once for each source, however often it plays.
    if (RolloffMode == AudioRolloffMode::Custom && CustomRolloff.empty() && !_rolloffWarned) {
        _rolloffWarned = true;
        Log::Warning("AudioSource on '{}' has a custom roll-off without keys; logarithmic roll-off used", Name());
    }
    // Starts as the main voice, so playing again restarts the clip instead of layering it.
    AudioSystem::Current().Start(*this, Clip, true, 1);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) {
        Log::Error("PlayOneShot on '{}' was given no clip", Name());
        return;
    }
    // A one-shot is not the main voice, so it overlaps what is already sounding and does not loop.
    if (Playable("play a one-shot")) AudioSystem::Current().Start(*this, clip, false, volumeScale);
}

void AudioSource::Stop() {
    if (AudioSystem* system = FindSystem()) system->StopAll(*this);
}

void AudioSource::Pause() {
    if (AudioSystem* system = FindSystem()) system->SetPaused(*this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = FindSystem()) system->SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* system = FindSystem();
    return system && system->IsPlaying(*this);
}

float AudioSource::Time() const {
    const AudioSystem* system = FindSystem();
    const auto* voice = system ? system->MainVoice(*this) : nullptr;
    // The cursor counts frames, so 88200 at 44100 Hz reads as 2 seconds. Without a main voice the
    // time is 0.
    return voice ? static_cast<float>(voice->cursor / voice->clip->Frequency()) : 0;
}

void AudioSource::SetTime(float seconds) {
    // A NaN would pass the clamp below and send the mixer reading outside the clip.
    if (!std::isfinite(seconds)) {
        Log::Warning("AudioSource on '{}': SetTime({}) is not a time; the position is kept", Name(), seconds);
        return;
    }
    AudioSystem* system = FindSystem();
    auto* voice = system ? system->MainVoice(*this) : nullptr;
    if (!voice) return;
    double frames = static_cast<double>(seconds) * voice->clip->Frequency();
    // Times outside the clip are moved to its nearest end: -1 second becomes frame 0. At the far
    // end, the next advance of an unpaused voice wraps it if it loops and removes it otherwise.
    voice->cursor = std::clamp(frames, 0.0, static_cast<double>(voice->clip->Samples()));
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, const Vec3& position, float volume) {
    AudioVoiceSettings settings;
    settings.Volume = volume;
    AudioSystem::Current().PlayAtPoint(clip, position, settings);
}

void AudioSource::OnEnable() {
    // Comes before Play so that the system has made room for this source's voices.
    AudioSystem::Current().SourceEnabled();
    if (PlayOnAwake && Clip) Play();
}

void AudioSource::OnDisable() {
    // Voices are dropped here, one-shots included, so enabling again does not resume them.
    Stop();
    if (AudioSystem* system = FindSystem()) system->SourceDisabled();
}

// The system hears through the first listener in its list, so with several enabled the earliest
// added one counts.
void AudioListener::OnEnable() { AudioSystem::Current().AddListener(*this); }

void AudioListener::OnDisable() {
    if (AudioSystem* system = FindSystem()) system->RemoveListener(*this);
}

ZS_REGISTER_COMPONENT(AudioSource);
ZS_REGISTER_COMPONENT(AudioListener);

}  // namespace Engine

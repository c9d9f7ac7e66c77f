/*
 * Holds the sounding voices, moves them forward each frame and describes them for a mixer. Start
 * and PlayAtPoint add voices: the former follow a source and read its settings live, the latter
 * keep their own position and settings. BeginFrame advances the cursors and drops finished voices.
 * Voices then turns the rest into plain descriptions, with gain and pan worked out against the
 * first listener.
 */
#include "platform/audio/audio_system.h"

#include "platform/animation/curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The distance settings of a source or of a voice at a point, in one shape. The custom curve is
// borrowed and is null for a voice at a point.
struct Rolloff {
    float minDistance;
    float maxDistance;
    AudioRolloffMode mode;
    const std::vector<Vec2>* custom;
};

// Gain for a listener `distance` away, before the 3D blend.
float Attenuation(float distance, const Rolloff& rolloff) {
    // The lower bound avoids a zero distance in the division below, and keeping farthest at or
    // above nearest gives the clamp a valid range.
    float nearest = std::max(rolloff.minDistance, 1e-4f);
    float farthest = std::max(rolloff.maxDistance, nearest);
    switch (rolloff.mode) {
        case AudioRolloffMode::Linear:
            // With no distance between the two limits the slope would divide by zero, so the gain
            // becomes a step.
            if (farthest <= nearest) return distance <= nearest ? 1.0f : 0.0f;
            // With limits 1 and 11, a distance of 6 gives (11 - 6) / 10 = 0.5.
            return std::clamp((farthest - distance) / (farthest - nearest), 0.0f, 1.0f);
        case AudioRolloffMode::Custom:
            // The curve's x is a fraction of the farthest distance, not a distance. Without keys
            // the mode falls through to the default roll-off.
            if (rolloff.custom && !rolloff.custom->empty())
                return std::clamp(EvaluateCurve(*rolloff.custom, distance / farthest), 0.0f, 1.0f);
            [[fallthrough]];
        default:
            // Full gain up to nearest, then inversely proportional: with nearest 1, distance 4
            // gives 0.25. Beyond farthest the gain stays level rather than reaching 0.
            return nearest / std::clamp(distance, nearest, farthest);
    }
}

}  // namespace

AudioSystem& AudioSystem::Current() { return World::Current().Get<AudioSystem>(); }

AudioSystem::AudioSystem() { _voices.reserve(64); }

void AudioSystem::SourceEnabled() {
    constexpr std::size_t kVoicesPerSource = 4;  // its clip and the one-shots still sounding
    const std::size_t wanted = ++_enabledSources * kVoicesPerSource;
    // At least doubles the room when it runs short. From a capacity of 64, the 17th source wants
    // 68 and gets room for 128 or more.
    if (_voices.capacity() < wanted) _voices.reserve(std::max(wanted, _voices.capacity() * 2));
}

// Adds a voice that belongs to no source and returns its id, or 0 when there is no clip.
std::uint64_t AudioSystem::PlayAtPoint(const AudioClipPtr& clip, const Vec3& position,
                                       const AudioVoiceSettings& settings) {
    if (!clip) {
        Log::Error("A sound to play at a point was given no clip");
        return 0;
    }
    Voice voice;
    voice.id = _nextId++;
    voice.clip = clip;
    voice.position = position;
    voice.settings = settings;
    _voices.push_back(std::move(voice));
    return _voices.back().id;
}

void AudioSystem::Start(AudioSource& source, const AudioClipPtr& clip, bool main, float volumeScale) {
    // A source keeps at most one main voice, so the old one goes first, paused or not. Its
    // one-shots play on.
    if (main) std::erase_if(_voices, [&](const Voice& v) { return v.main && v.source.Get() == &source; });
    Voice voice;
    voice.id = _nextId++;
    voice.source = &source;
    voice.fromSource = true;
    voice.main = main;
    voice.clip = clip;
    voice.volumeScale = volumeScale;
    _voices.push_back(std::move(voice));
}

void AudioSystem::StopAll(const AudioSource& source) {
    std::erase_if(_voices, [&](const Voice& v) { return v.source.Get() == &source; });
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : _voices)
        if (voice.source.Get() == &source) voice.paused = paused;
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    // One-shots count as playing too, but paused voices do not.
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const Voice& v) { return v.source.Get() == &source && !v.paused; });
}

// The pointer leads into the voice list, so use it at once: adding or removing voices can
// invalidate it.
AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) {
    auto found = std::find_if(_voices.begin(), _voices.end(),
                              [&](const Voice& v) { return v.main && v.source.Get() == &source; });
    return found == _voices.end() ? nullptr : &*found;
}

const AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) const {
    return const_cast<AudioSystem*>(this)->MainVoice(source);
}

// A listener already in the list is not added twice, and its place does not change.
void AudioSystem::AddListener(AudioListener& listener) {
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) { std::erase(_listeners, &listener); }

// Sound keeps real time, so a paused game (time scale 0) still plays out.
void AudioSystem::BeginFrame() {
    double seconds = Time::UnscaledDeltaTime();
    std::erase_if(_voices, [&](Voice& voice) { return !Advance(voice, seconds); });
}

bool AudioSystem::Advance(Voice& voice, double seconds) {
    AudioSource* source = voice.source.Get();
    // The source was destroyed, so its voice ends. The flag is needed because a voice at a point
    // has no source either.
    if (voice.fromSource && !source) return false;
    if (voice.paused) return true;
    // The sign is dropped, so a negative pitch plays forwards at the same speed.
    float pitch = std::abs(source ? source->Pitch : voice.settings.Pitch);
    voice.cursor += seconds * pitch * voice.clip->Frequency();
    double frames = voice.clip->Samples();
    if (voice.cursor < frames) return true;
    // Only Start makes main voices, and a lost source returned above, so the source is valid here.
    // The test for frames keeps fmod from dividing by zero on an empty clip.
    if (voice.main && source->Loop && frames > 0) {
        // Keeps the overshoot so the loop stays in time: cursor 105 in a clip of 100 frames goes
        // on at 5.
        voice.cursor = std::fmod(voice.cursor, frames);
        return true;
    }
    return false;
}

// Voices of a level's objects go with them; those played at a point would too.
void AudioSystem::SceneUnloading() {
    std::erase_if(_voices, [](const Voice& v) { return !v.fromSource; });
}

std::vector<AudioVoice> AudioSystem::Voices() const {
    std::vector<AudioVoice> voices;
    Voices(voices);
    return voices;
}

// Refills the caller's vector, so one kept between frames can reuse its memory.
void AudioSystem::Voices(std::vector<AudioVoice>& voices) const {
    voices.clear();
    voices.reserve(_voices.size());
    // Leaves out voices whose source is gone but which BeginFrame has not yet removed; Describe
    // needs the source of a main voice.
    for (const Voice& voice : _voices)
        if (!voice.fromSource || voice.source) voices.push_back(Describe(voice));
}

// Empty when no listener is enabled; otherwise the pose of the one that Describe measures from.
std::optional<AudioListenerPose> AudioSystem::Listener() const {
    if (_listeners.empty()) return std::nullopt;
    const Transform& ears = _listeners.front()->GetTransform();
    return AudioListenerPose{ears.Position(), ears.Rotation()};
}

AudioVoice AudioSystem::Describe(const Voice& voice) const {
    const AudioSource* source = voice.source.Get();
    AudioVoice out;
    out.Id = voice.id;
    out.Clip = voice.clip;
    out.Cursor = voice.cursor;
    out.Paused = voice.paused;
    out.Loop = voice.main && source->Loop;
    out.Position = source ? source->GetTransform().Position() : voice.position;
    out.Pitch = std::abs(source ? source->Pitch : voice.settings.Pitch);
    // A source's own volume is held to 0 to 1 before the one-shot scale, which may take it above
    // 1. A voice at a point is only kept from going negative.
    float volume = source ? std::clamp(source->Volume, 0.0f, 1.0f) * voice.volumeScale * (source->Mute ? 0.0f : 1.0f)
                          : std::max(voice.settings.Volume, 0.0f);
    float blend = std::clamp(source ? source->SpatialBlend : voice.settings.SpatialBlend, 0.0f, 1.0f);
    Rolloff rolloff = source ? Rolloff{source->MinDistance, source->MaxDistance, source->RolloffMode, &source->CustomRolloff}
                             : Rolloff{voice.settings.MinDistance, voice.settings.MaxDistance, voice.settings.RolloffMode,
                                       nullptr};
    // Volume stays as it is before distance, while Gain is lowered further down when distance
    // applies.
    out.Gain = volume;
    out.Volume = volume;
    out.SpatialBlend = blend;
    out.MinDistance = rolloff.minDistance;
    out.MaxDistance = rolloff.maxDistance;
    out.RolloffMode = rolloff.mode;
    out.DopplerLevel = source ? std::max(source->DopplerLevel, 0.0f) : 1.0f;
    // Without a listener, or for a sound that is not spatial, distance and direction play no part.
    if (_listeners.empty() || blend <= 0) return out;
    const Transform& ears = _listeners.front()->GetTransform();
    Vec3 offset = out.Position - ears.Position();
    float distance = glm::length(offset);
    // Blends between no attenuation and all of it: attenuation 0.25 at blend 0.5 gives a factor of
    // 1 - 0.75 * 0.5 = 0.625.
    out.Gain = volume * (1 + (Attenuation(distance, rolloff) - 1) * blend);
    // Pan is the share of the offset along the listener's own x axis, scaled by the blend. It is
    // left alone when the sound is practically at the listener, where the division would fail.
    if (distance > 1e-4f) out.Pan = blend * ears.InverseTransformDirection(offset).x / distance;
    return out;
}

}  // namespace Engine

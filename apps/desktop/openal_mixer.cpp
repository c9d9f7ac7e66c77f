/*
 * Plays the game's voices through OpenAL by keeping one source for each voice id and one buffer
 * for each clip. Open must succeed first; until then Submit does nothing and Render writes
 * silence. Each Submit drops sources whose voices are gone, then buffers whose clips are gone,
 * places the listener and brings every remaining voice up to date: its position and gain, its play
 * offset, then play or pause. Positions kept from the previous Submit give the velocities behind
 * the Doppler shift. Render pulls the mixed samples from the same device.
 */
#include "apps/desktop/openal_mixer.h"

#include "platform/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Desktop {
namespace {

using Engine::AudioVoice;
using Engine::Vec3;

// Drift beyond this (seconds) means the game moved the voice on purpose.
constexpr double kResyncSeconds = 0.25;
// Faster than this (metres a second) is a jump, not motion: no Doppler shift.
constexpr float kMaxSpeed = 100;
constexpr float kSpeedOfSound = 343.3f;

// The game's axes are left-handed (z forward); OpenAL's are right-handed (z back).
Vec3 ToAl(Vec3 v) { return {v.x, v.y, -v.z}; }

void Set3(ALuint source, ALenum what, Vec3 v) { alSource3f(source, what, v.x, v.y, v.z); }

// Moving 0.5 m in 1/60 s gives 30 m/s and is kept; 5 m in the same time gives 300 m/s, so it
// counts as a jump and yields zero. A frame of no length also yields zero instead of dividing by
// it.
Vec3 Velocity(Vec3 from, Vec3 to, float seconds) {
    if (seconds <= 0) return Vec3{0};
    Vec3 velocity = (to - from) / seconds;
    return glm::length(velocity) > kMaxSpeed ? Vec3{0} : velocity;
}

// The runtime's rolloffs that OpenAL computes the same way; none for the
// rest (custom curves, part-positioned voices), which keep the runtime's gain.
ALenum DistanceModel(const AudioVoice& voice) {
    // The linear model divides by maximum minus minimum distance, so an empty or reversed range
    // must not reach it.
    if (voice.SpatialBlend < 1 || voice.MaxDistance <= voice.MinDistance) return AL_NONE;
    switch (voice.RolloffMode) {
        case Engine::AudioRolloffMode::Logarithmic: return AL_INVERSE_DISTANCE_CLAMPED;  // min / distance
        case Engine::AudioRolloffMode::Linear: return AL_LINEAR_DISTANCE_CLAMPED;
        default: return AL_NONE;
    }
}

ALint State(ALuint source) {
    // A failed query leaves the variable untouched, so the source then reads as one that has not
    // played yet.
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

// Sources go before buffers because OpenAL refuses to delete a buffer that a source still holds.
// Both need the context, and the device can close only once the context is gone.
OpenAlMixer::~OpenAlMixer() {
    if (!_context) return;
    for (auto& [id, source] : _sources) alDeleteSources(1, &source.id);
    for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

// Each failure path releases what was opened and nulls the handles, which the other methods and
// the destructor test.
bool OpenAlMixer::Open(int rate) {
    _device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!_device || !alcIsRenderFormatSupportedSOFT(_device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        Engine::Log::Error("Sound is off: OpenAL cannot mix stereo float samples at {} Hz", rate);
        if (_device) alcCloseDevice(_device);
        _device = nullptr;
        return false;
    }
    // The limiter keeps a loud mix from clipping hard.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, rate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    _context = alcCreateContext(_device, attributes);
    if (!_context || !alcMakeContextCurrent(_context)) {
        Engine::Log::Error("Sound is off: no OpenAL context ({})", alcGetError(_device));
        if (_context) alcDestroyContext(_context);
        alcCloseDevice(_device);
        _context = nullptr;
        _device = nullptr;
        return false;
    }
    alEnable(AL_SOURCE_DISTANCE_MODEL);  // each voice keeps its own rolloff
    alDopplerFactor(1);
    alSpeedOfSound(kSpeedOfSound);
    return true;
}

void OpenAlMixer::Render(std::span<float> stereo) {
    if (!_device) {
        std::fill(stereo.begin(), stereo.end(), 0.0f);
        return;
    }
    // OpenAL counts frames, not floats: 1024 floats are 512 left/right pairs.
    alcRenderSamplesSOFT(_device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void OpenAlMixer::Submit(const std::vector<AudioVoice>& voices, const std::optional<Engine::AudioListenerPose>& listener,
                         float seconds) {
    if (!_context) return;
    // Gone voices go first, so their clips' buffers are free to go too.
    for (auto& [id, source] : _sources) source.seen = false;
    for (const AudioVoice& voice : voices)
        if (auto found = _sources.find(voice.Id); found != _sources.end()) found->second.seen = true;
    DropUnseen();
    DropUnusedBuffers();
    // Changes are held back from here until alProcessUpdatesSOFT, so no path between the two may
    // return early.
    alDeferUpdatesSOFT();
    PlaceListener(listener, seconds);
    for (const AudioVoice& voice : voices) {
        // Skipping before the map lookup keeps an empty clip from creating a source entry.
        if (!voice.Clip || voice.Clip->Samples() == 0) continue;
        Source& source = _sources[voice.Id];
        // The lookup above adds a missing voice with id 0, which marks it as new. The buffer is
        // attached only here, so a voice id is taken to keep one clip for its whole life. Starting
        // lastPosition at the voice's own position makes its first velocity zero.
        if (!source.id) {
            alGenSources(1, &source.id);
            alSourcei(source.id, AL_BUFFER, static_cast<ALint>(BufferOf(voice.Clip)));
            source.lastPosition = voice.Position;
        }
        Update(source, voice, listener.has_value(), seconds);
    }
    alProcessUpdatesSOFT();
}

void OpenAlMixer::PlaceListener(const std::optional<Engine::AudioListenerPose>& listener, float seconds) {
    Vec3 position{0}, velocity{0}, forward = Engine::Math::Forward, up = Engine::Math::Up;
    if (listener) {
        position = listener->Position;
        // When no listener was known last frame, _listenerLast holds no real position, so the
        // velocity starts at zero.
        velocity = _listenerKnown ? Velocity(_listenerLast, position, seconds) : Vec3{0};
        forward = listener->Rotation * Engine::Math::Forward;
        up = listener->Rotation * Engine::Math::Up;
    }
    _listenerKnown = listener.has_value();
    _listenerLast = position;
    Vec3 at = ToAl(forward), top = ToAl(up);
    const ALfloat orientation[] = {at.x, at.y, at.z, top.x, top.y, top.z};
    Vec3 where = ToAl(position), moving = ToAl(velocity);
    alListener3f(AL_POSITION, where.x, where.y, where.z);
    alListener3f(AL_VELOCITY, moving.x, moving.y, moving.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlMixer::Update(Source& source, const AudioVoice& voice, bool hasListener, float seconds) {
    // DopplerLevel scales the velocity after the speed cap, so 0 turns the shift off for this
    // voice alone.
    Vec3 velocity = Velocity(source.lastPosition, voice.Position, seconds) * voice.DopplerLevel;
    source.lastPosition = voice.Position;
    alSourcei(source.id, AL_LOOPING, voice.Loop ? AL_TRUE : AL_FALSE);
    // OpenAL expects a pitch above zero, so zero or a negative pitch becomes a thousandth of
    // normal speed.
    alSourcef(source.id, AL_PITCH, std::max(voice.Pitch, 1e-3f));
    Place(source, voice, hasListener, velocity);
    // The offset is set before the play call below, so a new source starts at the game's cursor. A
    // voice that arrives paused stays unstarted and keeps taking the cursor until it is unpaused.
    FollowCursor(source, voice);
    ALint state = State(source.id);
    if (voice.Paused) {
        if (state == AL_PLAYING) alSourcePause(source.id);
    } else if (!source.started || state == AL_PAUSED) {
        // A one-shot that has played out stays stopped until the game drops it.
        alSourcePlay(source.id);
        source.started = true;
    }
}

void OpenAlMixer::Place(const Source& source, const AudioVoice& voice, bool hasListener, Vec3 velocity) {
    if (!hasListener || voice.SpatialBlend <= 0) {
        // Flat sound plays at the ears, at its volume.
        alSourcei(source.id, AL_SOURCE_RELATIVE, AL_TRUE);
        Set3(source.id, AL_POSITION, Vec3{0});
        Set3(source.id, AL_VELOCITY, Vec3{0});
        alSourcei(source.id, AL_DISTANCE_MODEL, AL_NONE);
        alSourcef(source.id, AL_GAIN, voice.Volume);
        return;
    }
    alSourcei(source.id, AL_SOURCE_RELATIVE, AL_FALSE);
    Set3(source.id, AL_POSITION, ToAl(voice.Position));
    Set3(source.id, AL_VELOCITY, ToAl(velocity));
    ALenum model = DistanceModel(voice);
    alSourcei(source.id, AL_DISTANCE_MODEL, model);
    // Gain already includes the runtime's rolloff, so it is used only when OpenAL applies none.
    // With a model active, Volume is passed instead, or distance would count twice.
    if (model == AL_NONE) {
        alSourcef(source.id, AL_GAIN, voice.Gain);
        return;
    }
    alSourcef(source.id, AL_GAIN, voice.Volume);
    // With the inverse model, a minimum of 2 and a distance of 8 give 2 / (2 + (8 - 2)) = 0.25 of
    // the volume. A reference distance of zero would defeat that formula, hence the small floor.
    alSourcef(source.id, AL_REFERENCE_DISTANCE, std::max(voice.MinDistance, 1e-4f));
    alSourcef(source.id, AL_MAX_DISTANCE, voice.MaxDistance);
    alSourcef(source.id, AL_ROLLOFF_FACTOR, 1);
}

// OpenAL keeps its own play position, started where the game says the voice
// is and corrected only when the two drift far apart (a seek, a long stall),
// so the sound stays continuous between frames.
void OpenAlMixer::FollowCursor(Source& source, const AudioVoice& voice) {
    const Engine::AudioClip& clip = *voice.Clip;
    double length = clip.Length();
    // The cursor counts sample frames. Stopping 1 ms short of the end keeps the offset valid:
    // frame 88200 at 44100 Hz in a 2 s clip becomes 1.999 s.
    double wanted = std::clamp(voice.Cursor / clip.Frequency(), 0.0, std::max(length - 1e-3, 0.0));
    if (source.started) {
        // A finished source reports offset 0, which would otherwise look like drift.
        if (State(source.id) == AL_STOPPED) return;
        ALfloat at = 0;
        alGetSourcef(source.id, AL_SEC_OFFSET, &at);
        double drift = std::abs(at - wanted);
        // In a 4 s loop, OpenAL at 3.95 s and the game at 0.05 s differ by 3.9 s directly but only
        // 0.1 s across the wrap, so no seek happens.
        if (voice.Loop) drift = std::min(drift, length - drift);  // either side of the wrap
        if (drift < kResyncSeconds) return;
    }
    alSourcef(source.id, AL_SEC_OFFSET, static_cast<ALfloat>(wanted));
}

ALuint OpenAlMixer::BufferOf(const Engine::AudioClipPtr& clip) {
    Buffer& buffer = _buffers[clip.get()];
    // Voices that share a clip share its buffer. If the address now belongs to a different clip,
    // the weak pointer no longer matches, and the same buffer name is filled with the new samples.
    if (buffer.id && buffer.clip.lock() == clip) return buffer.id;
    if (!buffer.id) alGenBuffers(1, &buffer.id);
    buffer.clip = clip;
    ALenum format = clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    const auto& data = clip->Data();
    // OpenAL copies the samples, so the cache needs only a weak pointer to the clip.
    alBufferData(buffer.id, format, data.data(), static_cast<ALsizei>(data.size() * sizeof(data[0])), clip->Frequency());
    return buffer.id;
}

void OpenAlMixer::DropUnseen() {
    // Deleting a playing source also stops it, which is how a voice left out of the submission
    // falls silent.
    std::erase_if(_sources, [](auto& entry) {
        if (entry.second.seen) return false;
        alDeleteSources(1, &entry.second.id);
        return true;
    });
}

void OpenAlMixer::DropUnusedBuffers() {
    std::erase_if(_buffers, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

}  // namespace Desktop

// Volumes and sound effects: the first audio source on the game manager's
// object plays the background music, the others (and any PlayEffect adds)
// play effects.

#include "core/audio/messages/volume_messages.h"
#include "core/preferences/preferences_factory.h"
#include "platform/audio.h"
#include "platform/engine/random.h"
#include "platform/log.h"
#include "structure/game_manager/game_manager.h"
#include "structure/game_manager/game_manager_keys.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace Keelwork::GameStructure {
namespace {

// A volume named by a caller's text; none (and a warning) unless it reads as 0 to 1.
std::optional<float> ParseVolume(const std::string& text) {
    char* end = nullptr;
    float volume = std::strtof(text.c_str(), &end);
    // The whole text must be a number, so "0.5x" fails because end stops at the x. Empty text is
    // tested by itself, as strtof would give 0 with end at the terminator. The range test is
    // negated so that NaN, which fails every comparison, is refused too.
    if (text.empty() || end != text.c_str() + text.size() || !(volume >= 0 && volume <= 1)) {
        Engine::Log::Warning("GameManager: '{}' is not a volume from 0 to 1; ignored", text);
        return std::nullopt;
    }
    return volume;
}

}  // namespace

// Text that ParseVolume refuses leaves the current volume as it was.
void GameManager::Operations(Engine::OperationList& operations) {
    operations.Add("SetBackGroundAudioVolume", Engine::OperationList::WithText([this](const std::string& text) {
                       if (auto volume = ParseVolume(text)) SetBackGroundAudioVolume(*volume);
                   }));
    operations.Add("SetEffectAudioVolume", Engine::OperationList::WithText([this](const std::string& text) {
                       if (auto volume = ParseVolume(text)) SetEffectAudioVolume(*volume);
                   }));
}

void GameManager::SetupAudio() {
    _backGroundAudioVolume = 1;
    _effectAudioVolume = 1;
    std::vector<Engine::AudioSource*> sources = GetGameObject().GetComponents<Engine::AudioSource>();
    BackGroundAudioSource = sources.empty() ? nullptr : sources.front();
    // With no source or just one, the range is empty; begin() + 1 is formed only when a second
    // element exists.
    EffectAudioSources.assign(sources.size() > 1 ? sources.begin() + 1 : sources.end(), sources.end());
    // The volumes set on the sources themselves serve as defaults, used below when the preferences
    // hold no stored value. For effects the first effect source decides, and the setter then gives
    // its volume to the others.
    if (BackGroundAudioSource) _backGroundAudioVolume = BackGroundAudioSource->Volume;
    if (!EffectAudioSources.empty()) _effectAudioVolume = EffectAudioSources.front()->Volume;
    // Not set up yet, so applying the stored volumes announces nothing.
    SetBackGroundAudioVolume(
        Preferences::PreferencesFactory::GetFloat(GameManagerKeys::BackGroundAudioVolume, _backGroundAudioVolume));
    SetEffectAudioVolume(
        Preferences::PreferencesFactory::GetFloat(GameManagerKeys::EffectAudioVolume, _effectAudioVolume));
}

// The new volume is kept even without a source. It is not written to the preferences here;
// SaveState does that. The change message is queued, so listeners hear of it when the bus is next
// processed.
void GameManager::SetBackGroundAudioVolume(float volume) {
    float old = std::exchange(_backGroundAudioVolume, volume);
    if (BackGroundAudioSource) BackGroundAudioSource->Volume = volume;
    if (_isInitialised && !Engine::Math::Approximately(old, volume))
        _messenger.QueueMessage<Audio::Messages::BackgroundVolumeChangedMessage>(old, volume);
}

void GameManager::SetEffectAudioVolume(float volume) {
    float old = std::exchange(_effectAudioVolume, volume);
    for (Engine::AudioSource* source : EffectAudioSources) source->Volume = volume;
    if (_isInitialised && !Engine::Math::Approximately(old, volume))
        _messenger.QueueMessage<Audio::Messages::EffectVolumeChangedMessage>(old, volume);
}

void GameManager::PlayEffect(const Engine::AudioClipPtr& clip, float pitchLow, float pitchHigh) {
    // Drawn anew for each call; the default range of 1 to 1 leaves the pitch unchanged.
    float pitch = Engine::Random::Range(pitchLow, pitchHigh);
    Engine::AudioSource* idle = nullptr;
    for (Engine::AudioSource* source : EffectAudioSources)
        if (!source->IsPlaying()) {
            idle = source;
            break;
        }
    // Every source is busy: the pool grows to the most effects heard at once.
    if (!idle) {
        idle = GetGameObject().AddComponent<Engine::AudioSource>();
        idle->PlayOnAwake = false;
        // SetEffectAudioVolume reaches only sources already in the pool, so a new one must be
        // given the current volume here. Once in the pool it follows later changes and is reused
        // when idle.
        idle->Volume = _effectAudioVolume;
        EffectAudioSources.push_back(idle);
    }
    idle->Clip = clip;
    idle->Pitch = pitch;
    idle->Play();
}

}  // namespace Keelwork::GameStructure

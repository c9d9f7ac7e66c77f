/*
 * Both components act on the one audio source held by the game manager, fetched again on each
 * enable or disable, so they keep no playback state themselves. With no active manager they do
 * nothing.
 */
#include "presentation/audio/components/background_music.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::Audio::Components {

ZS_REGISTER_COMPONENT(StartStopBackgroundMusic);
ZS_REGISTER_COMPONENT(SetBackgroundMusic);

namespace {

// May answer null, so callers check the result before use.
Engine::AudioSource* MusicSource() {
    using GameStructure::GameManager;
    return GameManager::IsActive() ? GameManager::Instance()->BackGroundAudioSource : nullptr;
}

}  // namespace

void StartStopBackgroundMusic::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Enable);
    ZS_FIELD(v, Disable);
}

void StartStopBackgroundMusic::OnEnable() { Apply(Enable); }

void StartStopBackgroundMusic::OnDisable() { Apply(Disable); }

void StartStopBackgroundMusic::Apply(ModeType mode) {
    Engine::AudioSource* music = MusicSource();
    if (!music) return;
    // None matches neither test and leaves the source as it is.
    if (mode == ModeType::Play && !music->IsPlaying()) music->Play();
    if (mode == ModeType::Stop && music->IsPlaying()) music->Stop();
}

void SetBackgroundMusic::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, Clip); }

void SetBackgroundMusic::OnEnable() {
    Engine::AudioSource* music = MusicSource();
    if (!music || !Clip) return;
    // The same clip, if stopped, gets past this check and is started again; a different clip
    // replaces the one playing.
    if (music->Clip == Clip && music->IsPlaying()) return;
    music->Clip = Clip;
    music->Loop = true;
    music->Play();
}

}  // namespace Keelwork::Audio::Components

/*
 * Keeps a shared handle to the newest click player, so any button can ask for the sound through
 * PlayFx.
 */
#include "shell/scene_flow/play_button_audio.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

ZS_REGISTER_COMPONENT(PlayButtonAudio);

Engine::Ref<PlayButtonAudio> PlayButtonAudio::instance;

void PlayButtonAudio::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, FXButton); }

void PlayButtonAudio::Awake() { instance = this; }

void PlayButtonAudio::PlayFx() {
    using Keelwork::GameStructure::GameManager;
    // Silent when no game manager is active or no clip is set.
    if (GameManager::IsActive() && FXButton) GameManager::Instance()->PlayEffect(FXButton, 1, 1);
}

// Until the engine's audio sources exist the game manager's object has none,
// so volumes are only kept and effects are not played.

#include "structure/game_manager/audio_source_access.h"

namespace Keelwork::GameStructure::AudioSourceAccess {

std::vector<Engine::AudioSource*> SourcesOn(Engine::GameObject&) { return {}; }
float Volume(const Engine::AudioSource&) { return 1; }
void SetVolume(Engine::AudioSource&, float) {}
bool IsPlaying(const Engine::AudioSource&) { return false; }
void Play(Engine::AudioSource&, const std::shared_ptr<const Engine::AudioClip>&, float) {}
Engine::AudioSource* AddSource(Engine::GameObject&, float) { return nullptr; }

}  // namespace Keelwork::GameStructure::AudioSourceAccess

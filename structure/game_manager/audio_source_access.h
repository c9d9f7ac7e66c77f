#pragma once
// The few audio-source operations the game manager needs, kept in one place.

#include <memory>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Keelwork::GameStructure::AudioSourceAccess {

std::vector<Engine::AudioSource*> SourcesOn(Engine::GameObject& object);
float Volume(const Engine::AudioSource& source);
void SetVolume(Engine::AudioSource& source, float volume);
bool IsPlaying(const Engine::AudioSource& source);
void Play(Engine::AudioSource& source, const std::shared_ptr<const Engine::AudioClip>& clip, float pitch);
// A new source on the object that does not play by itself; none when audio is unavailable.
Engine::AudioSource* AddSource(Engine::GameObject& object, float volume);

}  // namespace Keelwork::GameStructure::AudioSourceAccess

/*
 * Sets an audio source's Volume to a player volume times Multiplier. Enabling and later change
 * messages both go through RunMethod, so the formula stays in one place; the subclasses supply the
 * message type and the current volume.
 */
#include "presentation/audio/components/copy_volume.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::Audio::Components {

ZS_REGISTER_COMPONENT(CopyBackgroundVolume);
ZS_REGISTER_COMPONENT(CopyGlobalEffectVolume);

using GameStructure::GameManager;

template <class TMessage>
void CopyVolume<TMessage>::Fields(Engine::FieldVisitor& v) {
    Messaging::Components::RunOnMessage<TMessage>::Fields(v);
    ZS_FIELD(v, Multiplier);
}

template <class TMessage>
void CopyVolume<TMessage>::OnEnable() {
    _audioSource = this->template GetComponent<Engine::AudioSource>();
    // Builds a message by hand to reuse RunMethod, which reads only NewVolume: a volume of 0.5
    // with a Multiplier of 0.8 sets 0.4. The source must be looked up first, as RunMethod skips a
    // null one.
    TMessage current(0, CurrentVolume());
    RunMethod(current);
    Messaging::Components::RunOnMessage<TMessage>::OnEnable();
}

template <class TMessage>
bool CopyVolume<TMessage>::RunMethod(TMessage& message) {
    if (_audioSource) _audioSource->Volume = message.NewVolume * Multiplier;
    return true;
}

float CopyBackgroundVolume::CurrentVolume() const {
    // Without a game manager the volume counts as full, leaving Multiplier alone to set the level.
    return GameManager::IsActive() ? GameManager::Instance()->BackGroundAudioVolume() : 1;
}

float CopyGlobalEffectVolume::CurrentVolume() const {
    return GameManager::IsActive() ? GameManager::Instance()->EffectAudioVolume() : 1;
}

// The template's bodies are in this .cpp, so a new message type needs its own instantiation here
// to link.
template class CopyVolume<Messages::BackgroundVolumeChangedMessage>;
template class CopyVolume<Messages::EffectVolumeChangedMessage>;

}  // namespace Keelwork::Audio::Components

#pragma once
// Keep the audio source on the same object at the player's music or effects
// volume (times Multiplier): set when enabled, then on every change.

#include "core/audio/messages/volume_messages.h"
#include "core/messaging/components/run_on_message.h"

namespace Engine {
class AudioSource;
}

namespace Keelwork::Audio::Components {

template <class TMessage>
class CopyVolume : public Messaging::Components::RunOnMessage<TMessage> {
public:
    float Multiplier = 1;

    void Fields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    bool RunMethod(TMessage& message) override;

protected:
    virtual float CurrentVolume() const = 0;

private:
    Engine::AudioSource* _audioSource = nullptr;
};

class CopyBackgroundVolume : public CopyVolume<Messages::BackgroundVolumeChangedMessage> {
    ZS_COMPONENT(CopyBackgroundVolume)
protected:
    float CurrentVolume() const override;
};

class CopyGlobalEffectVolume : public CopyVolume<Messages::EffectVolumeChangedMessage> {
    ZS_COMPONENT(CopyGlobalEffectVolume)
protected:
    float CurrentVolume() const override;
};

}  // namespace Keelwork::Audio::Components

/*
 * Two separate message types carry a volume change, one for background and one for effects, so a
 * receiver can tell them apart by type. Each constructor stores both values as given, without
 * clamping them or checking that they differ.
 */
#pragma once
// Sent by the game manager when a volume changes after set-up.

#include "core/messaging/base_message.h"

namespace Keelwork::Audio::Messages {

class BackgroundVolumeChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(BackgroundVolumeChangedMessage)
public:
    BackgroundVolumeChangedMessage(float oldVolume, float newVolume)
        : BaseMessage(StaticName()), OldVolume(oldVolume), NewVolume(newVolume) {}
    std::string ToString() const override;

    // Const, so no receiver can alter the values for the next.
    const float OldVolume;
    const float NewVolume;
};

class EffectVolumeChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(EffectVolumeChangedMessage)
public:
    EffectVolumeChangedMessage(float oldVolume, float newVolume)
        : BaseMessage(StaticName()), OldVolume(oldVolume), NewVolume(newVolume) {}
    std::string ToString() const override;

    const float OldVolume;
    const float NewVolume;
};

}  // namespace Keelwork::Audio::Messages

/*
 * Builds the text form of the two volume messages with fmt, the old value before the new, each in
 * fmt's default float format.
 */
#include "core/audio/messages/volume_messages.h"

#include <fmt/format.h>

namespace Keelwork::Audio::Messages {

std::string BackgroundVolumeChangedMessage::ToString() const {
    return fmt::format("BackgroundVolumeChangedMessage Old: {}, New: {}", OldVolume, NewVolume);
}

std::string EffectVolumeChangedMessage::ToString() const {
    return fmt::format("EffectVolumeChangedMessage Old: {}, New: {}", OldVolume, NewVolume);
}

}  // namespace Keelwork::Audio::Messages

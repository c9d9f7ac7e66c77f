#pragma once
// Sent by the localisation table when the language changes.

#include "core/messaging/base_message.h"

#include <fmt/format.h>

#include <string>

namespace Keelwork::Localisation::Messages {

class LocalisationChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(LocalisationChangedMessage)
public:
    // The new language comes first here, unlike every other message.
    LocalisationChangedMessage(std::string newLocalisation, std::string oldLocalisation)
        : BaseMessage(StaticName()),
          OldLocalisation(std::move(oldLocalisation)),
          NewLocalisation(std::move(newLocalisation)) {}
    std::string ToString() const override {
        return fmt::format("Old Localisation {}, New Localisation {}", OldLocalisation, NewLocalisation);
    }

    const std::string OldLocalisation;
    const std::string NewLocalisation;
};

}  // namespace Keelwork::Localisation::Messages

/*
 * Carries both ends of a change of selected character to whoever handles the message, and can
 * describe them as text for reading.
 */
#pragma once
// The selected character (gun) changed.

#include "core/messaging/base_message.h"
#include "structure/characters/object_model/character.h"

#include <fmt/format.h>

namespace Keelwork::GameStructure::Characters::Messages {

class CharacterChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(CharacterChangedMessage)
public:
    CharacterChangedMessage(ObjectModel::Character* newCharacter, ObjectModel::Character* oldCharacter)
        : BaseMessage(StaticName()), NewCharacter(newCharacter), OldCharacter(oldCharacter) {}
    std::string ToString() const override {
        return fmt::format("New Character {}, Old Character {}", GameItems::ObjectModel::ItemText(NewCharacter),
                           GameItems::ObjectModel::ItemText(OldCharacter));
    }

    // Fixed at construction and not owned: the message holds plain pointers, so the characters
    // must stay alive for as long as a handler may read them.
    ObjectModel::Character* const NewCharacter;
    ObjectModel::Character* const OldCharacter;
};

}  // namespace Keelwork::GameStructure::Characters::Messages

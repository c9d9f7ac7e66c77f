/*
 * Turns a change of selection in the character collection into a message.
 */
#include "structure/characters/object_model/character_game_item_manager.h"

#include "structure/characters/messages/character_changed_message.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Characters::ObjectModel {

// The new character goes first, as in the message's constructor; both share one type, so swapped
// arguments would still compile.
void CharacterGameItemManager::OnSelectedChanged(Character* newCharacter, Character* oldCharacter) {
    GameManager::SafeQueueMessage<Messages::CharacterChangedMessage>(newCharacter, oldCharacter);
}

}  // namespace Keelwork::GameStructure::Characters::ObjectModel

/*
 * Specialises the generic item collection for characters: it inherits the constructors and adds a
 * message on a change of selection, through a protected hook that outside code cannot call.
 */
#pragma once
// The characters (guns).

#include "structure/characters/object_model/character.h"
#include "structure/game_items/object_model/game_item_manager.h"

namespace Keelwork::GameStructure::Characters::ObjectModel {

class CharacterGameItemManager : public GameItems::ObjectModel::GameItemManager<Character> {
public:
    using GameItemManager::GameItemManager;

protected:
    // Queues CharacterChangedMessage.
    void OnSelectedChanged(Character* newCharacter, Character* oldCharacter) override;
};

}  // namespace Keelwork::GameStructure::Characters::ObjectModel

#pragma once
// The displays of a character of the game manager's Characters: conditions
// (EnableBasedUponCharacter, ...Selected, ...Unlocked), its model
// (ShowCharacterPrefab, InstantiateCharacterPrefab) and its picture on a UI image or
// a world sprite. See the generic classes for what each does.

#include "structure/game_items/components/abstract_classes/enable_based_upon_game_item.h"
#include "structure/game_items/components/abstract_classes/enable_based_upon_selected.h"
#include "structure/game_items/components/abstract_classes/enable_based_upon_unlocked.h"
#include "structure/game_items/components/abstract_classes/instantiate_prefab.h"
#include "structure/game_items/components/abstract_classes/per_kind_display.h"
#include "structure/game_items/components/abstract_classes/set_sprite.h"
#include "structure/game_items/components/abstract_classes/show_prefab.h"
#include "structure/characters/object_model/character.h"
#include "structure/characters/object_model/character_game_item_manager.h"

namespace Keelwork::GameStructure::Characters::Components {

// The game manager's Characters once it is set up, else none.
ObjectModel::CharacterGameItemManager* CharacterCollection();

ZS_PER_KIND_DISPLAY(EnableBasedUponCharacter, EnableBasedUponGameItem, ObjectModel::Character, CharacterCollection);
ZS_PER_KIND_DISPLAY(EnableBasedUponCharacterSelected, EnableBasedUponSelected, ObjectModel::Character, CharacterCollection);
ZS_PER_KIND_DISPLAY(EnableBasedUponCharacterUnlocked, EnableBasedUponUnlocked, ObjectModel::Character, CharacterCollection);
ZS_PER_KIND_DISPLAY(ShowCharacterPrefab, ShowPrefab, ObjectModel::Character, CharacterCollection);
ZS_PER_KIND_DISPLAY(InstantiateCharacterPrefab, InstantiatePrefab, ObjectModel::Character, CharacterCollection);
ZS_PER_KIND_DISPLAY(SetImageToCharacterSprite, SetImageToSprite, ObjectModel::Character, CharacterCollection);
ZS_PER_KIND_DISPLAY(SetSpriteRendererToCharacterSprite, SetSpriteRendererToSprite, ObjectModel::Character, CharacterCollection);

}  // namespace Keelwork::GameStructure::Characters::Components

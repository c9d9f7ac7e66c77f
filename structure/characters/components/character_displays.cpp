/*
 * Registers the character displays and supplies the one collection lookup they share, so they
 * agree on whether the characters can be used.
 */
#include "structure/characters/components/character_displays.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Characters::Components {

ZS_REGISTER_COMPONENT(EnableBasedUponCharacter);
ZS_REGISTER_COMPONENT(EnableBasedUponCharacterSelected);
ZS_REGISTER_COMPONENT(EnableBasedUponCharacterUnlocked);
ZS_REGISTER_COMPONENT(ShowCharacterPrefab);
ZS_REGISTER_COMPONENT(InstantiateCharacterPrefab);
ZS_REGISTER_COMPONENT(SetImageToCharacterSprite);
ZS_REGISTER_COMPONENT(SetSpriteRendererToCharacterSprite);

// Asks the game manager afresh on each call and keeps no pointer, so a caller given null before
// setup can get the collection later.
ObjectModel::CharacterGameItemManager* CharacterCollection() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? &manager->Characters() : nullptr;
}

}  // namespace Keelwork::GameStructure::Characters::Components

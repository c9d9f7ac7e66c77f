/*
 * Picks the gun for a level in one pass over the gun list.
 */
#include "shell/gun_selection/gun_to_carry.h"

#include "structure/characters/object_model/character.h"
#include "structure/game_manager/game_manager.h"

using Gun = Keelwork::GameStructure::Characters::ObjectModel::Character;

Gun* GunToCarry(Keelwork::GameStructure::GameManager& game) {
    Gun* selected = game.Characters().Selected();
    if (!selected || selected->IsUnlocked()) return selected;
    Gun* before = nullptr;
    Gun* after = nullptr;
    for (const auto& gun : game.Characters().Items()) {
        if (!gun->IsUnlocked()) continue;
        // Needs the list in number order: before ends as the last owned lower gun, after stays the
        // first higher one. With 3 locked, owning 1, 2 and 5 gives 2; owning 4 and 5 gives 4.
        if (gun->Number() < selected->Number())
            before = gun.get();
        else if (!after)
            after = gun.get();
    }
    return before ? before : after;
}

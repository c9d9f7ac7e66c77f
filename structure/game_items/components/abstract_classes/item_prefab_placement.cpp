/*
 * Passes the configured template choice and position settings on to an item, which makes the copy
 * itself.
 */
#include "structure/game_items/components/abstract_classes/item_prefab_placement.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

void ItemPrefabPlacement::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, PrefabType);
    ZS_FIELD(v, Name);
    ZS_FIELD(v, Parent);
    ZS_FIELD(v, WorldPositionStays);
}

Engine::GameObject* ItemPrefabPlacement::Instantiate(const ObjectModel::GameItem& item, Engine::GameObject& owner) const {
    // The parent is worked out on each call, so one placement can serve different owners.
    Engine::GameObject* parent = Parent.Get() ? Parent.Get() : &owner;
    return item.InstantiatePrefab(PrefabType, parent, WorldPositionStays, Name);
}

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses

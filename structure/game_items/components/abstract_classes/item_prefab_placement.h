#pragma once
// Which of an item's templates a display copies and where the copy goes:
// the template of PrefabType (Name picks a Custom one), attached under
// Parent (none: the display's own object), keeping its world position or not.

#include "platform/engine/fields.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "structure/game_items/object_model/game_item.h"

#include <string>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

struct ItemPrefabPlacement {
    using PrefabTypeValue = ObjectModel::GameItem::LocalisablePrefabType;

    PrefabTypeValue PrefabType = PrefabTypeValue::SelectionMenu;
    std::string Name;
    Engine::Ref<Engine::GameObject> Parent;
    bool WorldPositionStays = false;

    // Listed flat among the owner's own settings.
    void Fields(Engine::FieldVisitor& v);
    // A copy of the item's template; none when the item has no such template.
    Engine::GameObject* Instantiate(const ObjectModel::GameItem& item, Engine::GameObject& owner) const;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses

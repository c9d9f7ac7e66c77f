#pragma once
// The view of an item collection that does not know the item kind, for
// components that work on any kind.

#include "structure/game_items/object_model/game_item.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel {

class IBaseGameItemManager {
public:
    // How a caller picks an item to unlock with coins.
    enum class UnlockModeType { RandomAll = 0, RandomLocked = 1, NextLocked = 2, GameItem = 3 };

    virtual ~IBaseGameItemManager() = default;

    virtual GameItem* BaseSelected() const = 0;
    // Ignored when the item is none or of another kind.
    virtual void SetBaseSelected(GameItem* item) = 0;
    virtual GameItem* BaseEnumeratorCurrent() const = 0;
    virtual GameItem* BaseGetItem(int number) const = 0;
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel

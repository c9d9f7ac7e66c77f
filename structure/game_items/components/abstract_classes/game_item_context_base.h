#pragma once
// The base of every component that stands for one game item. Its context
// (a "Context" object in scene files) says which item; the item is looked up
// through the kind's collection that the subclass names.
//
// Selected and Reference contexts are resolved on every read, so they follow
// the selection; ByNumber and FromLoop ones are resolved once and kept. A
// FromLoop context resolves when the component is made, while the creating
// loop stands on its item.

#include "platform/engine/component.h"
#include "structure/game_items/object_model/game_item_context.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel {
class GameItem;
class IBaseGameItemManager;
}  // namespace Keelwork::GameStructure::GameItems::ObjectModel

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

class GameItemContextBase : public Engine::Behaviour {
public:
    ObjectModel::GameItemContext& Context() { return _context; }
    const ObjectModel::GameItemContext& Context() const { return _context; }

    // The item this component stands for, or none.
    ObjectModel::GameItem* GameItem();
    // Overwrites the kept item.
    void SetGameItem(ObjectModel::GameItem* item) { _gameItem = item; }
    // The item when it is a T, else none.
    template <class T>
    T* GetGameItem() {
        return dynamic_cast<T*>(GameItem());
    }

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;

    // The kind's collection, or none (before the game manager is set up).
    virtual ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() = 0;

private:
    ObjectModel::GameItemContext _context;
    ObjectModel::GameItem* _gameItem = nullptr;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses

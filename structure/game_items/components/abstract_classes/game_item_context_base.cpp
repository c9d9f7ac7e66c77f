/*
 * Finds the game item a component stands for from its context, and keeps the result where the
 * context allows it.
 */
#include "structure/game_items/components/abstract_classes/game_item_context_base.h"

#include "platform/engine/game_object.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

using Mode = ObjectModel::GameItemContext::ContextModeType;

ObjectModel::GameItem* GameItemContextBase::GameItem() {
    const Mode mode = _context.ContextMode();
    // A lookup that found nothing is not kept: _gameItem stays null and the next call tries again.
    if (mode != Mode::Selected && mode != Mode::Reference && _gameItem) return _gameItem;
    _gameItem = ObjectModel::GameItemContext::GetGameItemFromContextReference(_context, GetIBaseGameItemManager(),
                                                                             GetGameObject().Name());
    return _gameItem;
}

void GameItemContextBase::Fields(Engine::FieldVisitor& v) { Engine::VisitField(v, "Context", _context); }

void GameItemContextBase::Awake() {
    // Skipped when SetGameItem has already supplied an item.
    if (_context.ContextMode() == Mode::FromLoop && !_gameItem) GameItem();
}

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses

/*
 * Resolves a context to the game item it stands for. Selected, ByNumber and FromLoop are answered
 * by the manager passed in, while Reference hands the question to another component, whose own
 * context may be a Reference too. The chain of links is therefore walked first to prove that it
 * ends, and only then is the referenced component asked.
 */
#include "structure/game_items/object_model/game_item_context.h"

#include "platform/log.h"
#include "structure/game_items/components/abstract_classes/game_item_context_base.h"
#include "structure/game_items/object_model/i_base_game_item_manager.h"

#include <utility>

namespace Keelwork::GameStructure::GameItems::ObjectModel {

GameItemContext::ContextBase* GameItemContext::ReferencedGameItemContextBase() const {
    return _referencedGameItemContextBase.Get();
}

void GameItemContext::SetReferencedGameItemContextBase(ContextBase* referenced) {
    _referencedGameItemContextBase = referenced;
    // A new reference can be broken in its own way, so its error may be logged once more.
    _brokenReferenceReported = false;
}

GameItemContext::ContextModeType GameItemContext::GetReferencedContextMode() const {
    const GameItemContext* context = this;
    for (int links = 0; context->_contextMode == ContextModeType::Reference; ++links) {
        const ContextBase* referenced = context->ReferencedGameItemContextBase();
        // Up to 32 links are followed: a chain whose 32nd link leads to another mode still
        // resolves, while two contexts referring to each other give up here.
        if (!referenced || links == kMaxReferenceLinks) return ContextModeType::Reference;
        context = &referenced->Context();
    }
    return context->_contextMode;
}

GameItem* GameItemContext::GetGameItemFromContextReference(const GameItemContext& context,
                                                           const IBaseGameItemManager* manager,
                                                           std::string_view objectName) {
    switch (context._contextMode) {
        case ContextModeType::Selected: return manager ? manager->BaseSelected() : nullptr;
        case ContextModeType::ByNumber: return manager ? manager->BaseGetItem(context._number) : nullptr;
        case ContextModeType::FromLoop: return manager ? manager->BaseEnumeratorCurrent() : nullptr;
        case ContextModeType::Reference: break;
        default: return nullptr;
    }
    // Following a broken or looping chain would never end in an item.
    if (context.GetReferencedContextMode() == ContextModeType::Reference) {
        // The flag is mutable so that a const context logs once rather than on each lookup.
        if (!std::exchange(context._brokenReferenceReported, true))
            Engine::Log::Error(
                "The game item context on '{}' is in Reference mode but its chain of referenced contexts does not end "
                "in one that names an item (a reference is missing or the chain loops); it stands for no item.",
                objectName);
        return nullptr;
    }
    // The walk has shown this first link to be non-null. `manager` plays no part, as the
    // referenced component finds the item itself.
    return context.ReferencedGameItemContextBase()->GameItem();
}

void GameItemContext::Fields(Engine::FieldVisitor& v) {
    Engine::VisitField(v, "ContextMode", _contextMode);
    Engine::VisitField(v, "Number", _number);
    Engine::VisitField(v, "ReactToChanges", _reactToChanges);
    Engine::VisitField(v, "ReferencedGameItemContextBase", _referencedGameItemContextBase);
}

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel

#pragma once
// How a component placed on a scene object finds the game item it stands for:
// the kind's selected item (re-read on every use), the item with a number,
// the item the kind's collection was enumerating when the component was made
// (one copy per item of a button list), or whatever another component stands
// for.
//
//   context.SetContextMode(GameItemContext::ContextModeType::ByNumber);
//   context.SetNumber(3);
//   GameItemContext::GetGameItemFromContextReference(context, &levels, "LevelButton");  // level 3

#include "platform/engine/fields.h"
#include "platform/engine/object.h"

#include <string_view>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {
class GameItemContextBase;
}

namespace Keelwork::GameStructure::GameItems::ObjectModel {

class GameItem;
class IBaseGameItemManager;

class GameItemContext {
public:
    enum class ContextModeType { Selected = 0, ByNumber = 1, FromLoop = 2, Reference = 3 };
    using ContextBase = Components::AbstractClasses::GameItemContextBase;

    ContextModeType ContextMode() const { return _contextMode; }
    void SetContextMode(ContextModeType mode) { _contextMode = mode; }
    int Number() const { return _number; }
    void SetNumber(int number) { _number = number; }
    bool ReactToChanges() const { return _reactToChanges; }
    void SetReactToChanges(bool react) { _reactToChanges = react; }
    ContextBase* ReferencedGameItemContextBase() const;
    void SetReferencedGameItemContextBase(ContextBase* referenced);

    // The first mode along the Reference links that is not Reference; a
    // chain that breaks off (or loops) answers Reference.
    ContextModeType GetReferencedContextMode() const;

    // The item the context names in `manager`; a Reference context answers
    // what the referenced component stands for. A broken Reference chain is
    // a configuration error, reported once per context with `objectName`,
    // and answers none, as does a missing manager.
    static GameItem* GetGameItemFromContextReference(const GameItemContext& context,
                                                     const IBaseGameItemManager* manager,
                                                     std::string_view objectName);

    void Fields(Engine::FieldVisitor& v);

private:
    // Longer chains are taken for loops.
    static constexpr int kMaxReferenceLinks = 32;

    ContextModeType _contextMode = ContextModeType::Selected;
    int _number = 0;
    bool _reactToChanges = true;
    Engine::Ref<ContextBase> _referencedGameItemContextBase;
    mutable bool _brokenReferenceReported = false;
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel

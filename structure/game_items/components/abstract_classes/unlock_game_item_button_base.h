#pragma once
// What every unlock button shares whatever its kind: settings, the windows,
// the failed-draw counter and paying.

#include "platform/engine/fields.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "structure/game_items/components/abstract_classes/unlock_dialog.h"
#include "structure/game_items/object_model/game_item_context.h"
#include "structure/game_items/object_model/i_base_game_item_manager.h"

#include <optional>
#include <string>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

class UnlockGameItemButtonBase {
public:
    enum class UnlockModeType { RandomAll = 0, RandomLocked = 1, NextLocked = 2, Selected = 3, ByNumber = 4,
                                FromLoop = 5, Reference = 6 };

    // Settings.
    UnlockModeType UnlockMode = UnlockModeType::RandomAll;
    int MaxFailedUnlocks = 999;
    bool DisableIfCanNotUnlock = true;
    UnlockWindow CanNotUnlockWindow;
    bool ShowConfirmWindow = false;
    UnlockWindow ConfirmWindow;
    bool ShowUnlockWindow = true;
    UnlockWindow UnlockedWindow;
    UnlockWindow AlreadyUnlockedWindow;

    static ObjectModel::IBaseGameItemManager::UnlockModeType ConvertToGameItemManagerUnlockMode(UnlockModeType type);
    int FailedUnlockAttempts() const { return _failedUnlockAttempts; }

protected:
    explicit UnlockGameItemButtonBase(std::string localisationBase);
    virtual ~UnlockGameItemButtonBase() = default;

    // The context mode of the modes that take the item from the context.
    static std::optional<ObjectModel::GameItemContext::ContextModeType> ContextModeFor(UnlockModeType type);
    void ButtonFields(Engine::FieldVisitor& v);
    void TakeParts(Engine::GameObject& object);
    void ShowAvailable(bool available);
    static int PlayerCoins();
    // After the draw: nothing drawn says so, else the windows or the unlock.
    void Drawn(ObjectModel::GameItem* candidate);
    // The new item is unlocked (and recorded); the price is paid either way.
    void ProcessUnlock();
    virtual void AnnounceUnlock(ObjectModel::GameItem& item) = 0;

private:
    void ShowUnlockWindowOrProcess();
    void StoreFailedAttempts() const;
    static void KeepUnlocked(ObjectModel::GameItem& item);

    std::string _localisationBase;
    int _failedUnlockAttempts = 0;
    bool _alreadyUnlocked = false;
    ObjectModel::GameItem* _drawn = nullptr;
    Engine::Ref<Engine::GameObject> _object;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Behaviour> _animation;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses

#pragma once
// What every item button shares whatever its kind: settings, the named parts
// it shows the item on, the unlock windows and paying for an unlock.

#include "core/messaging/base_message.h"
#include "platform/engine/fields.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "structure/game_items/components/abstract_classes/game_item_context_base_runnable.h"
#include "structure/game_items/components/abstract_classes/unlock_dialog.h"

#include <functional>
#include <string>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

class GameItemButtonBase {
public:
    enum class SelectionModeType { ClickThrough = 0, Select = 1 };

    // Settings.
    bool LegacyDisplayMode = true;
    SelectionModeType SelectionMode = SelectionModeType::ClickThrough;
    std::string ClickUnlockedSceneToLoad;  // {0}: the item's number
    Engine::Color CoinColorCanUnlock{0, 1, 0, 1};
    Engine::Color CoinColorCantUnlock{1, 1, 1, 1};
    bool ShowConfirmWindow = false;
    UnlockWindow ConfirmWindow;
    bool ShowUnlockWindow = true;
    UnlockWindow UnlockedWindow;
    bool ShowNotEnoughCoinsWindow = true;
    UnlockWindow NotEnoughCoinsWindow;

    bool ClickToUnlock() const { return _clickToUnlock; }
    void SetClickToUnlock(bool value) { _clickToUnlock = value; }

    // The parts found by name, or none.
    Engine::GameObject* HighlightGameObject() const { return _highlight.Get(); }
    Engine::GameObject* LockGameObject() const { return _lock.Get(); }
    Engine::GameObject* HighScoreGameObject() const { return _highScore.Get(); }
    Engine::GameObject* ValueToUnlockGameObject() const { return _valueToUnlock.Get(); }
    Engine::Text* ValueToUnlockAmount() const { return _valueToUnlockAmount.Get(); }
    Engine::Image* DisplayImage() const { return _displayImage.Get(); }

    virtual void SetupDisplay() = 0;

protected:
    explicit GameItemButtonBase(std::string localisationBase);
    virtual ~GameItemButtonBase() = default;

    virtual void ProcessUnlock() = 0;
    virtual void Unlock() = 0;
    virtual int SelectedNumber() = 0;  // 0: none
    virtual ObjectModel::GameItem* ButtonItem() = 0;

    void ButtonFields(Engine::FieldVisitor& v);
    void FindParts(Engine::GameObject& object, std::function<void()> onClick);
    void ShowItem(const ObjectModel::GameItem* item, int selectedNumber);
    // The windows of a click on a locked item.
    void OfferUnlock();
    // The player pays the price and is saved.
    static void PayFor(const ObjectModel::GameItem* item);
    // Unlocked, its unlock played, stored and saved.
    static void MarkUnlocked(ObjectModel::GameItem* item);
    // The "Unlock" animation when the object has one, else the display.
    void PlayUnlock();
    void LoadSceneFor(const ObjectModel::GameItem& item) const;
    static void SaveAndPlayClick();
    void ListenToMessages();
    void StopListening();

    bool OnPlayerCoinsChanged(Messaging::BaseMessage& message);
    bool OnLocalisationChanged(Messaging::BaseMessage& message);

    std::string _localisationBase;

private:
    void ShowUnlockWindowOrProcess();
    void ShowPrice(const ObjectModel::GameItem& item, bool shownUnlocked);
    void ColourPrice(Engine::Text& amount, const ObjectModel::GameItem& item, int coins) const;
    static int PlayerCoins();

    bool _clickToUnlock = false;
    bool _listening = false;
    Engine::Ref<Engine::GameObject> _object;
    Engine::Ref<Engine::GameObject> _highlight;
    Engine::Ref<Engine::GameObject> _lock;
    Engine::Ref<Engine::GameObject> _highScore;
    Engine::Ref<Engine::GameObject> _valueToUnlock;
    Engine::Ref<Engine::Text> _valueToUnlockAmount;
    Engine::Ref<Engine::Image> _displayImage;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses

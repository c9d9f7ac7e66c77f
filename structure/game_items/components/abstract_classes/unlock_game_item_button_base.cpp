/*
 * Carries a coin purchase from the drawn item through the optional confirm and result windows to
 * payment, unlock and saving. Drawn stores the item and whether it was already owned; the later
 * steps, which may run from dialog callbacks, read those members instead of getting them passed.
 * TakeParts must run before a draw, because the callbacks check the object it stores and do
 * nothing without it. The count of failed draws is kept in the player's settings, so it outlasts
 * the button.
 */
#include "structure/game_items/components/abstract_classes/unlock_game_item_button_base.h"

#include "platform/analytics.h"
#include "platform/animation/animation.h"
#include "core/preferences/preferences_factory.h"
#include "platform/log.h"
#include "structure/game_items/object_model/game_item.h"
#include "structure/game_manager/game_manager.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

using ManagerMode = ObjectModel::IBaseGameItemManager::UnlockModeType;
using ContextMode = ObjectModel::GameItemContext::ContextModeType;
using ObjectModel::GameItem;

// The base is the prefix of the default text keys and also, as _localisationBase, of the
// failed-draws setting and the analytics event. Changing it for a kind would lose the stored
// count.
UnlockGameItemButtonBase::UnlockGameItemButtonBase(std::string localisationBase)
    : CanNotUnlockWindow(
          UnlockWindow::Defaults(localisationBase, ".Unlock.NotEnoughCoins", ".Unlock.Existing.Text2")),
      ConfirmWindow(UnlockWindow::Defaults(localisationBase, ".Unlock.Confirm.Text1", "")),
      UnlockedWindow(UnlockWindow::Defaults(localisationBase, ".Unlock.New.Text1", ".Unlock.New.Text2")),
      AlreadyUnlockedWindow(
          UnlockWindow::Defaults(localisationBase, ".Unlock.Existing.Text1", ".Unlock.Existing.Text2")),
      _localisationBase(std::move(localisationBase)) {
    // Defaults leaves SpriteType at FromGameItem, but this window appears when no item was drawn,
    // and Drawn passes it the item of an earlier draw, if there was one.
    CanNotUnlockWindow.SpriteType = DialogSpriteType::None;
}

ManagerMode UnlockGameItemButtonBase::ConvertToGameItemManagerUnlockMode(UnlockModeType type) {
    switch (type) {
        case UnlockModeType::RandomAll: return ManagerMode::RandomAll;
        case UnlockModeType::RandomLocked: return ManagerMode::RandomLocked;
        case UnlockModeType::NextLocked: return ManagerMode::NextLocked;
        // Selected, ByNumber, FromLoop and Reference all end here: the manager does not draw for
        // them, and ContextModeFor settles which item is meant.
        default: return ManagerMode::GameItem;
    }
}

std::optional<ContextMode> UnlockGameItemButtonBase::ContextModeFor(UnlockModeType type) {
    switch (type) {
        case UnlockModeType::Selected: return ContextMode::Selected;
        case UnlockModeType::ByNumber: return ContextMode::ByNumber;
        case UnlockModeType::FromLoop: return ContextMode::FromLoop;
        case UnlockModeType::Reference: return ContextMode::Reference;
        // The drawing modes take no item from the context, so the empty result tells the caller to
        // leave the context mode alone.
        default: return std::nullopt;
    }
}

void UnlockGameItemButtonBase::ButtonFields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, UnlockMode);
    ZS_FIELD(v, MaxFailedUnlocks);
    ZS_FIELD(v, DisableIfCanNotUnlock);
    ZS_FIELD(v, CanNotUnlockWindow);
    ZS_FIELD(v, ShowConfirmWindow);
    ZS_FIELD(v, ConfirmWindow);
    ZS_FIELD(v, ShowUnlockWindow);
    ZS_FIELD(v, UnlockedWindow);
    ZS_FIELD(v, AlreadyUnlockedWindow);
}

void UnlockGameItemButtonBase::TakeParts(Engine::GameObject& object) {
    _object = &object;
    _button = object.GetComponent<Engine::Button>();
    _animation = object.GetComponent<Engine::Animation>();
    if (!_button.Get())
        Engine::Log::Error("The unlock button on " + object.Name() + " needs a UI button on its object");
    GameManager* manager = GameManager::Instance();
    // Picks up the run of failed draws where the player left it; without a player the count keeps
    // its initial value.
    if (manager && manager->Player())
        _failedUnlockAttempts = manager->Player()->GetSettingInt(_localisationBase + ".FailedUnlockAttempts", 0);
}

void UnlockGameItemButtonBase::ShowAvailable(bool available) {
    // Button and animation are tested separately, so either one works without the other.
    if (auto* button = _button.Get()) button->SetInteractable(available);
    if (auto* animation = _animation.Get()) animation->SetEnabled(available);
}

int UnlockGameItemButtonBase::PlayerCoins() {
    GameManager* manager = GameManager::Instance();
    // Without a manager or player the answer is 0, which makes any item with a price above 0 too
    // dear.
    return manager && manager->Player() ? manager->Player()->Coins() : 0;
}

void UnlockGameItemButtonBase::Drawn(GameItem* candidate) {
    if (!candidate) {
        // The can-not-unlock window shows its texts as they are.
        UnlockDialog::Show(CanNotUnlockWindow, _drawn, false, {}, false);
        return;
    }
    _drawn = candidate;
    // Remembered now because the unlock itself changes IsUnlocked; the window choice, the failure
    // count and ProcessUnlock must all go by the state at the draw.
    _alreadyUnlocked = candidate->IsUnlocked();
    if (ShowConfirmWindow) {
        // The dialog can outlive the button, so alive carries its own reference to the button's
        // object and is tested before any member is touched. An answer other than Ok ends the
        // purchase here, with nothing paid.
        UnlockDialog::Show(ConfirmWindow, candidate, true, [this, alive = _object](UI::Dialogs::DialogInstance& dialog) {
            if (alive.Get() && dialog.DialogResult == UI::Dialogs::DialogInstance::DialogResultType::Ok)
                ShowUnlockWindowOrProcess();
        });
        return;
    }
    ShowUnlockWindowOrProcess();
}

void UnlockGameItemButtonBase::ShowUnlockWindowOrProcess() {
    if (!ShowUnlockWindow) {
        ProcessUnlock();
        return;
    }
    // Counts failures in a row: with 2 so far, an owned item makes it 3, while a new one sets it
    // back to 0.
    _failedUnlockAttempts = _alreadyUnlocked ? _failedUnlockAttempts + 1 : 0;
    StoreFailedAttempts();
    // Works on a copy, so that forcing the item's picture leaves the configured window unchanged.
    UnlockWindow window = _alreadyUnlocked ? AlreadyUnlockedWindow : UnlockedWindow;
    window.SpriteType = DialogSpriteType::FromGameItem;
    // Payment waits for the dialog's callback. Its result is not looked at, since the purchase was
    // already decided before this window.
    UnlockDialog::Show(window, _drawn, false, [this, alive = _object](UI::Dialogs::DialogInstance&) {
        if (alive.Get()) ProcessUnlock();
    });
}

void UnlockGameItemButtonBase::StoreFailedAttempts() const {
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->Player()) return;
    manager->Player()->SetSetting(_localisationBase + ".FailedUnlockAttempts", _failedUnlockAttempts, 0);
    manager->Player()->UpdatePlayerPrefs();
}

// The item buttons of the drawn item unlock it when they hear of it; on a
// screen without one the item would stay locked although it was paid for,
// so it is unlocked here, its unlock left for its button to play when it
// first shows.
void UnlockGameItemButtonBase::KeepUnlocked(GameItem& item) {
    // Has to follow AnnounceUnlock: an item that a listener has unlocked by then is left alone,
    // and one that is still locked is unlocked and stored here.
    if (item.IsUnlocked()) return;
    item.SetIsUnlocked(true);
    item.UpdatePlayerPrefs();
}

// The price is stored before the unlock is announced, as for the item button.
void UnlockGameItemButtonBase::ProcessUnlock() {
    GameManager* manager = GameManager::Instance();
    // Tested again because windows may have been open since the draw, and the player is needed to
    // pay.
    if (!_drawn || !manager || !manager->Player()) return;
    auto* player = manager->Player();
    // An owned item is charged as well: with 100 coins and a price of 30, 70 remain whether or not
    // the draw brought something new.
    player->SetCoins(player->Coins() - _drawn->ValueToUnlock());
    player->UpdatePlayerPrefs();
    if (!_alreadyUnlocked) {
        AnnounceUnlock(*_drawn);
        KeepUnlocked(*_drawn);
        Engine::Analytics::CustomEvent(_localisationBase + ".Unlock",
                                       {{"number", std::int64_t{_drawn->Number()}},
                                        {"timesplayed", std::int64_t{manager->TimesGamePlayed}}});
    }
    // Stands outside the branch so that the payment for an owned item is saved too, and comes last
    // so that one save covers both coins and unlock.
    Preferences::PreferencesFactory::Save();
}

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses

/*
 * Does the display, unlock and payment work of an item button that does not depend on the item's
 * type. FindParts looks up the child objects first, and ShowItem fills them whenever SetupDisplay
 * runs. A click on a locked item enters OfferUnlock, which goes through the optional windows to
 * the subclass's ProcessUnlock. That pays through PayFor and announces the unlock, and the
 * announcement comes back through Unlock to MarkUnlocked and PlayUnlock. Between ListenToMessages
 * and StopListening, coin and language changes refresh the button.
 */
#include "structure/game_items/components/abstract_classes/game_item_button_base.h"

#include "core/game_objects/game_object_helper.h"
#include "core/preferences/preferences_factory.h"
#include "core/ui/ui_helper.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/ui/selectable.h"
#include "presentation/localisation/messages/localisation_changed_message.h"
#include "shell/scene_flow/play_button_audio.h"
#include "structure/game_items/object_model/game_item.h"
#include "structure/game_manager/game_manager.h"
#include "structure/players/messages/player_messages.h"
#include "structure/players/object_model/player.h"

#include <fmt/format.h>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

using GameObjects::GameObjectHelper;
using ObjectModel::GameItem;

// The windows are declared before _localisationBase and so are initialised first; the move
// therefore comes last, after each window has read the text.
GameItemButtonBase::GameItemButtonBase(std::string localisationBase)
    : ConfirmWindow(UnlockWindow::Defaults(localisationBase, ".Unlock.Confirm.Text1", "")),
      UnlockedWindow(UnlockWindow::Defaults(localisationBase, ".Unlock.New.Text1", ".Unlock.New.Text2")),
      NotEnoughCoinsWindow(UnlockWindow::Defaults(localisationBase, ".Unlock.NotEnoughCoins", "")),
      _localisationBase(std::move(localisationBase)) {}

void GameItemButtonBase::ButtonFields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, LegacyDisplayMode);
    ZS_FIELD(v, SelectionMode);
    ZS_FIELD(v, ClickUnlockedSceneToLoad);
    ZS_FIELD(v, CoinColorCanUnlock);
    ZS_FIELD(v, CoinColorCantUnlock);
    // Visited under a name of its own, because the member is called _clickToUnlock.
    Engine::VisitField(v, "ClickToUnlock", _clickToUnlock);
    ZS_FIELD(v, ShowConfirmWindow);
    ZS_FIELD(v, ConfirmWindow);
    ZS_FIELD(v, ShowUnlockWindow);
    ZS_FIELD(v, UnlockedWindow);
    ZS_FIELD(v, ShowNotEnoughCoinsWindow);
    ZS_FIELD(v, NotEnoughCoinsWindow);
}

// Without LegacyDisplayMode the parts stay empty and ShowItem does nothing, but the click handler
// is still attached.
void GameItemButtonBase::FindParts(Engine::GameObject& object, std::function<void()> onClick) {
    _object = &object;
    if (LegacyDisplayMode) {
        _highlight = GameObjectHelper::GetChildNamedGameObject(&object, "Highlight", true);
        _displayImage = GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Image>(&object, "Sprite", true);
        _lock = GameObjectHelper::GetChildNamedGameObject(&object, "Lock", true);
        _highScore = GameObjectHelper::GetChildNamedGameObject(&object, "HighScore", true);
        _valueToUnlock = GameObjectHelper::GetChildNamedGameObject(&object, "ValueToUnlock", true);
        // The amount is searched for below ValueToUnlock, not below the button, so it needs that
        // part to exist.
        if (_valueToUnlock.Get())
            _valueToUnlockAmount = GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Text>(
                _valueToUnlock.Get(), "ValueToUnlockAmount", true);
    }
    if (auto* button = object.GetComponent<Engine::Button>()) button->OnClick.AddListener(std::move(onClick));
}

void GameItemButtonBase::ShowItem(const GameItem* item, int selectedNumber) {
    if (!LegacyDisplayMode || !item) return;
    // Shown as unlocked only once its unlock has been played.
    const bool shownUnlocked = item->IsUnlocked() && item->IsUnlockedAnimationShown();
    if (_object.Get()) UI::Other::UIHelper::SetTextOnChildGameObject(_object.Get(), "Name", item->Name(), true);
    if (auto* image = _displayImage.Get()) {
        auto sprite = item->GetSpriteSelectionMenu();
        image->Sprite = sprite ? sprite : item->Sprite();
    }
    GameObjectHelper::SafeSetActive(_lock.Get(), !shownUnlocked);
    if (_highScore.Get()) {
        GameObjectHelper::SafeSetActive(_highScore.Get(), item->IsUnlocked());
        UI::Other::UIHelper::SetTextOnChildGameObject(_highScore.Get(), "HighScoreText",
                                                      std::to_string(item->HighScore()), true);
    }
    ShowPrice(*item, shownUnlocked);
    // In ClickThrough mode the highlight is left in whatever state the scene gave it.
    if (SelectionMode == SelectionModeType::Select)
        GameObjectHelper::SafeSetActive(_highlight.Get(), selectedNumber == item->Number());
}

// The price is coloured for the coins the player has from the start, not
// only from the first change of coins on.
void GameItemButtonBase::ShowPrice(const GameItem& item, bool shownUnlocked) {
    // A locked item that cannot be bought with coins shows no price either.
    GameObjectHelper::SafeSetActive(_valueToUnlock.Get(), item.UnlockWithCoins() && !shownUnlocked);
    auto* amount = _valueToUnlockAmount.Get();
    if (!amount) return;
    amount->SetText("x" + std::to_string(item.ValueToUnlock()));
    if (LegacyDisplayMode) ColourPrice(*amount, item, PlayerCoins());
}

// With no manager or no player this gives 0, so any price above zero counts as too high.
int GameItemButtonBase::PlayerCoins() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->Player() ? manager->Player()->Coins() : 0;
}

// Having exactly the price is enough: for a price of 50, 49 coins give CoinColorCantUnlock and 50
// give CoinColorCanUnlock. OfferUnlock compares the same way, so colour and click agree.
void GameItemButtonBase::ColourPrice(Engine::Text& amount, const GameItem& item, int coins) const {
    amount.Color = coins < item.ValueToUnlock() ? CoinColorCantUnlock : CoinColorCanUnlock;
}

void GameItemButtonBase::OfferUnlock() {
    GameItem* item = ButtonItem();
    // A click does nothing unless ClickToUnlock is on and the item can be bought with coins.
    if (!item || !_clickToUnlock || !item->UnlockWithCoins()) return;
    if (PlayerCoins() < item->ValueToUnlock()) {
        if (ShowNotEnoughCoinsWindow) UnlockDialog::Show(NotEnoughCoinsWindow, item, false, {});
        return;
    }
    if (ShowConfirmWindow) {
        // The dialog may outlast the button, so the callback holds its own reference to the object
        // and checks it before touching this. A result other than Ok ends the offer with nothing
        // paid.
        UnlockDialog::Show(ConfirmWindow, item, true, [this, alive = _object](UI::Dialogs::DialogInstance& dialog) {
            if (alive.Get() && dialog.DialogResult == UI::Dialogs::DialogInstance::DialogResultType::Ok)
                ShowUnlockWindowOrProcess();
        });
        return;
    }
    ShowUnlockWindowOrProcess();
}

// Payment waits for the unlock window's callback; with ShowUnlockWindow off it happens at once.
void GameItemButtonBase::ShowUnlockWindowOrProcess() {
    if (!ShowUnlockWindow) {
        ProcessUnlock();
        return;
    }
    // The unlock window always shows the item's own picture.
    UnlockWindow window = UnlockedWindow;
    // Set on a copy, so the UnlockedWindow setting keeps its own sprite type.
    window.SpriteType = DialogSpriteType::FromGameItem;
    UnlockDialog::Show(window, ButtonItem(), false, [this, alive = _object](UI::Dialogs::DialogInstance&) {
        if (alive.Get()) ProcessUnlock();
    });
}

// ProcessUnlock calls this before it announces the unlock. With 120 coins and a price of 50 the
// player is left with 70. There is no Save here; it follows in MarkUnlocked and ProcessUnlock.
void GameItemButtonBase::PayFor(const GameItem* item) {
    GameManager* manager = GameManager::Instance();
    if (!item || !manager || !manager->Player()) return;
    auto* player = manager->Player();
    player->SetCoins(player->Coins() - item->ValueToUnlock());
    player->UpdatePlayerPrefs();
}

// Both flags are set together: ShowItem needs both to hide the lock, and a button's Start plays
// the unlock again for an item that has only the first. Each button of the item may run this for
// one announcement, which just writes the same values again.
void GameItemButtonBase::MarkUnlocked(GameItem* item) {
    if (!item) return;
    item->SetIsUnlocked(true);
    item->SetIsUnlockedAnimationShown(true);
    item->UpdatePlayerPrefs();
    Preferences::PreferencesFactory::Save();
}

// Unlock calls this after MarkUnlocked, so the SetupDisplay fallback already finds the item shown
// as unlocked.
void GameItemButtonBase::PlayUnlock() {
    if (auto* animator = _object.Get() ? _object->GetComponent<Engine::Animator>() : nullptr)
        animator->SetTrigger("Unlock");
    else
        SetupDisplay();
}

// The pattern is a setting, so it can only be checked at run time. "Level{0}" with item 7 loads
// "Level7"; a malformed pattern throws, and is logged here instead of escaping from the click.
void GameItemButtonBase::LoadSceneFor(const GameItem& item) const {
    if (SelectionMode != SelectionModeType::ClickThrough || ClickUnlockedSceneToLoad.empty()) return;
    try {
        GameManager::LoadSceneWithTransitions(fmt::format(fmt::runtime(ClickUnlockedSceneToLoad), item.Number()));
    } catch (const fmt::format_error& error) {
        Engine::Log::Error("GameItemButton: the scene pattern '" + ClickUnlockedSceneToLoad +
                           "' is not a valid format: " + error.what());
    }
}

void GameItemButtonBase::SaveAndPlayClick() {
    Preferences::PreferencesFactory::Save();
    if (auto* audio = PlayButtonAudio::instance.Get()) audio->PlayFx();
}

// The flag makes a repeated call do nothing, so the handlers are not added twice, and
// StopListening without a start is equally harmless.
void GameItemButtonBase::ListenToMessages() {
    if (_listening) return;
    _listening = true;
    GameManager::SafeAddListener<Localisation::Messages::LocalisationChangedMessage>(
        Messaging::Listener(this, &GameItemButtonBase::OnLocalisationChanged));
    if (LegacyDisplayMode)
        GameManager::SafeAddListener<Players::Messages::PlayerCoinsChangedMessage>(
            Messaging::Listener(this, &GameItemButtonBase::OnPlayerCoinsChanged));
}

void GameItemButtonBase::StopListening() {
    if (!_listening) return;
    _listening = false;
    GameManager::SafeRemoveListener<Localisation::Messages::LocalisationChangedMessage>(
        Messaging::Listener(this, &GameItemButtonBase::OnLocalisationChanged));
    if (LegacyDisplayMode)
        GameManager::SafeRemoveListener<Players::Messages::PlayerCoinsChangedMessage>(
            Messaging::Listener(this, &GameItemButtonBase::OnPlayerCoinsChanged));
}

// Only the colour changes here, using the amount carried by the message rather than asking the
// player again. The cast relies on this handler being registered for PlayerCoinsChangedMessage
// alone.
bool GameItemButtonBase::OnPlayerCoinsChanged(Messaging::BaseMessage& message) {
    auto& coins = static_cast<Players::Messages::PlayerCoinsChangedMessage&>(message);
    const GameItem* item = ButtonItem();
    if (auto* amount = _valueToUnlockAmount.Get(); amount && item) ColourPrice(*amount, *item, coins.NewCoins);
    return true;
}

bool GameItemButtonBase::OnLocalisationChanged(Messaging::BaseMessage&) {
    SetupDisplay();
    return true;
}

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses

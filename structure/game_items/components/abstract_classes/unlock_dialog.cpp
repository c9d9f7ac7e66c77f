/*
 * Turns an UnlockWindow's settings and an item into the options of one standard dialog and shows
 * it. Show gets the three texts through TextOf and the picture through SpriteFor, then hands the
 * caller's callback to the dialog. Nothing is kept between calls, so what follows an answer is up
 * to that callback.
 */
#include "structure/game_items/components/abstract_classes/unlock_dialog.h"

#include "shell/dialogs/dialog_manager.h"
#include "structure/game_items/object_model/game_item.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

using Localisation::ObjectModel::LocalisableText;
using ObjectModel::GameItem;

// Keys are made by plain joining, so text1 and text2 bring their own leading dot: "World" and
// ".Unlock.Confirm.Text1" give "World.Unlock.Confirm.Text1".
UnlockWindow UnlockWindow::Defaults(const std::string& keyBase, std::string_view text1, std::string_view text2) {
    UnlockWindow window;
    window.Title = LocalisableText::CreateLocalised(keyBase + ".Unlock.Title");
    window.Text1 = LocalisableText::CreateLocalised(keyBase + std::string(text1));
    // Joining an empty text2 would make the bare keyBase a key, so it becomes a fixed empty text
    // instead.
    window.Text2 = text2.empty() ? LocalisableText::CreateNonLocalised("")
                                 : LocalisableText::CreateLocalised(keyBase + std::string(text2));
    return window;
}

void UnlockWindow::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Title);
    ZS_FIELD(v, Text1);
    ZS_FIELD(v, Text2);
    ZS_FIELD(v, SpriteType);
    ZS_FIELD(v, Sprite);
    ZS_FIELD(v, ContentShowsButtons);
}

std::shared_ptr<Engine::Sprite> UnlockDialog::SpriteFor(DialogSpriteType type,
                                                        const Localisation::ObjectModel::LocalisableSprite& custom,
                                                        const GameItem* item) {
    switch (type) {
        case DialogSpriteType::Custom:
            return custom.GetSprite(true);
        case DialogSpriteType::FromGameItem:
            if (!item) return nullptr;
            // The sprite meant for unlock windows goes first; the item's general one stands in
            // when that is null, and may be null too.
            if (auto sprite = item->GetSpriteUnlockWindow()) return sprite;
            return item->Sprite();
        case DialogSpriteType::None:
            break;
    }
    return nullptr;
}

namespace {

std::string TextOf(const LocalisableText& text, const GameItem* item, bool formatted) {
    // Without an item there are no values to fill in, so the text is returned unformatted.
    if (!formatted || !item) return text.GetValue();
    return text.FormatValue({item->Name(), item->Description(), item->ValueToUnlock()});
}

}  // namespace

void UnlockDialog::Show(const UnlockWindow& window, const GameItem* item, bool confirm, DoneCallback done,
                        bool formatted) {
    UI::Dialogs::DialogInstance::ShowOptions options;
    options.title = TextOf(window.Title, item, formatted);
    options.text = TextOf(window.Text1, item, formatted);
    options.text2 = TextOf(window.Text2, item, formatted);
    options.sprite = SpriteFor(window.SpriteType, window.Sprite, item);
    options.doneCallback = std::move(done);
    options.destroyOnClose = true;
    // ContentShowsButtons outranks confirm: with both true the set is Custom, not OkCancel.
    options.dialogButtons = window.ContentShowsButtons ? Buttons::Custom : confirm ? Buttons::OkCancel : Buttons::Ok;
    UI::Dialogs::DialogManager::Current().Show(UI::Dialogs::DialogManager::kStandardDialog, std::move(options));
}

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses

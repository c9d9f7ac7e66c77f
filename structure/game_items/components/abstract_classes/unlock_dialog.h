#pragma once
// The windows of the coin-unlock flows. Texts are formatted with the item:
// {0} its name, {1} its description, {2} its price; an empty text counts as
// none. A window whose content brings its own buttons shows the Custom set.

#include "presentation/localisation/object_model/localisable_sprite.h"
#include "presentation/localisation/object_model/localisable_text.h"
#include "shell/dialogs/dialog_instance.h"

#include <memory>

namespace Engine {
class Sprite;
}
namespace Keelwork::GameStructure::GameItems::ObjectModel {
class GameItem;
}

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

enum class DialogSpriteType { None = 0, FromGameItem = 1, Custom = 2 };

struct UnlockWindow {
    Localisation::ObjectModel::LocalisableText Title;
    Localisation::ObjectModel::LocalisableText Text1;
    Localisation::ObjectModel::LocalisableText Text2;
    DialogSpriteType SpriteType = DialogSpriteType::FromGameItem;
    Localisation::ObjectModel::LocalisableSprite Sprite;
    bool ContentShowsButtons = false;

    // The window with the key base's default texts: B".Unlock.Title", `text1`, `text2` (empty: none).
    static UnlockWindow Defaults(const std::string& keyBase, std::string_view text1, std::string_view text2);
    void Fields(Engine::FieldVisitor& v);
};

class UnlockDialog {
public:
    using Buttons = UI::Dialogs::DialogInstance::DialogButtonsType;
    using DoneCallback = UI::Dialogs::DialogInstance::DoneCallbackType;

    // The picture a window shows for `item` (none: no item).
    static std::shared_ptr<Engine::Sprite> SpriteFor(DialogSpriteType type,
                                                     const Localisation::ObjectModel::LocalisableSprite& custom,
                                                     const ObjectModel::GameItem* item);
    // Shows `window` for `item`; `confirm` asks Ok or Cancel, else Ok alone.
    // `formatted` false shows the texts as they are.
    static void Show(const UnlockWindow& window, const ObjectModel::GameItem* item, bool confirm,
                     DoneCallback done, bool formatted = true);
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses

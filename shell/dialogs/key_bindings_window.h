#pragma once
// The key-bindings page of the settings: each action with its key; pressing
// a row waits for the next key or mouse button and binds it (an action that
// had it gives it up), Escape stops waiting, and Reset brings back the
// defaults. Bindings are the kit's and are stored as soon as they change.

#include "core/game_objects/components/singleton.h"
#include "platform/engine/object.h"
#include "platform/kit/kit_input.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Keelwork::UI::Dialogs {

class DialogInstance;

class KeyBindingsWindow : public GameObjects::Components::Singleton<KeyBindingsWindow> {
    ZS_COMPONENT(KeyBindingsWindow)
public:
    static constexpr std::string_view kTemplateName = "KeyBindings";

    void Operations(Engine::OperationList& operations) override;
    void Update() override;

    static KeyBindingsWindow* InScene();
    // The kit's input of the scene; a scene without a player gets one of its
    // own here, so the bindings can be changed from the menus too.
    static Kit::KitInput& Input();

    DialogInstance* Dialog() const;
    void Show();
    void StartRebinding(Kit::KitAction action);
    void ResetToDefaults();
    bool IsWaiting() const { return _waiting.has_value(); }

    // "开火: 鼠标左键"
    static std::string RowText(Kit::KitAction action, const Kit::KitBinding& binding);

private:
    void MakeRows();
    void ShowRows();
    std::optional<Kit::KitBinding> PressedInput() const;

    std::vector<Engine::Ref<Engine::GameObject>> _rows;  // one per action, in ListActions order
    std::optional<Kit::KitAction> _waiting;
};

}  // namespace Keelwork::UI::Dialogs

/*
 * Lists the actions with the input bound to each and lets the player change one by clicking its
 * row and pressing a key or mouse button. KitInput holds the bindings and the rows merely display
 * them, so ShowRows runs again after a change. _waiting names the action being rebound:
 * StartRebinding sets it, Update polls for input while it is set, and a press, Escape, a reset or
 * a new Show clears it.
 */
#include "shell/dialogs/key_bindings_window.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/dialog_manager.h"

namespace Keelwork::UI::Dialogs {

using GameObjects::GameObjectHelper;
using Kit::KitAction;
using Kit::KitBinding;
using Kit::KitInput;
using Localisation::LocaliseText;

ZS_REGISTER_COMPONENT(KeyBindingsWindow);

namespace {

constexpr int kMouseButtons = 3;

std::string Text(const std::string& key) { return LocaliseText::Get(key).value_or(key); }

std::string InputName(const KitBinding& binding) {
    // The binding's code is part of the text key: mouse button 1 looks up "Input.Mouse1", and
    // shows that key itself when it has no text.
    switch (binding.kind) {
        case KitBinding::Kind::Key: return Engine::KeyDisplayName(static_cast<Engine::KeyCode>(binding.code));
        case KitBinding::Kind::Mouse: return Text("Input.Mouse" + std::to_string(binding.code));
        case KitBinding::Kind::Trigger: return Text("Input.Trigger" + std::to_string(binding.code));
        case KitBinding::Kind::None: break;
    }
    return Text("Input.None");
}

void SetLabel(Engine::GameObject* row, const std::string& text) {
    if (auto* label = row ? row->GetComponentInChildren<Engine::Text>(true) : nullptr) label->SetText(text);
}

}  // namespace

void KeyBindingsWindow::Operations(Engine::OperationList& operations) {
    operations.Add("Show", [this] { Show(); });
    operations.Add("ResetToDefaults", [this] { ResetToDefaults(); });
}

KeyBindingsWindow* KeyBindingsWindow::InScene() {
    // The returned dialog is not needed, as the window registers itself as the instance when its
    // copy wakes. If the template cannot be loaded this gives null, so callers must check.
    if (!Instance()) DialogManager::Current().Create(kTemplateName);
    return Instance();
}

KitInput& KeyBindingsWindow::Input() {
    // An input is made when the scene has none, so callers can read and change bindings without a
    // null check.
    if (auto* input = Engine::FindObjectOfType<KitInput>(true)) return *input;
    return *Engine::GameObject::Create("Settings Input")->AddComponent<KitInput>();
}

DialogInstance* KeyBindingsWindow::Dialog() const { return GetComponent<DialogInstance>(); }

std::string KeyBindingsWindow::RowText(KitAction action, const KitBinding& binding) {
    return Text("Action." + std::string(Kit::ActionName(action))) + ": " + InputName(binding);
}

void KeyBindingsWindow::Show() {
    if (_rows.empty()) MakeRows();
    // Drops a rebinding left over from an earlier showing, before the rows are labelled.
    _waiting.reset();
    ShowRows();
    if (DialogInstance* dialog = Dialog()) dialog->Show({.dialogButtons = DialogInstance::DialogButtonsType::Custom});
}

// One row per action from the row template, made once.
void KeyBindingsWindow::MakeRows() {
    Engine::GameObject* row = GameObjectHelper::GetChildNamedGameObject(&GetGameObject(), "RowTemplate", true);
    if (!row) {
        Engine::Log::Error("KeyBindingsWindow: the template has no \"RowTemplate\"; no bindings are shown");
        return;
    }
    // The order matters: ShowRows labels row i with action i of the same list.
    for (KitAction action : KitInput::ListActions()) {
        Engine::GameObject* copy = Engine::Instantiate(*row, row->Parent());
        copy->SetName(std::string(Kit::ActionName(action)));
        copy->SetActive(true);
        if (auto* button = copy->GetComponent<Engine::Button>())
            button->OnClick.AddListener([this, action] { StartRebinding(action); });
        _rows.emplace_back(copy);
    }
}

void KeyBindingsWindow::ShowRows() {
    const KitInput& input = Input();
    const std::vector<KitAction> actions = KitInput::ListActions();
    // Both sizes bound the loop, so without a row template nothing is labelled. An empty _waiting
    // equals no action, so each row then shows its binding.
    for (std::size_t i = 0; i < actions.size() && i < _rows.size(); ++i)
        SetLabel(_rows[i].Get(), actions[i] == _waiting ? Text("Action." + std::string(Kit::ActionName(actions[i]))) +
                                                              ": " + Text("KeyBindings.PressKey")
                                                        : RowText(actions[i], input.BindingOf(actions[i])));
}

void KeyBindingsWindow::StartRebinding(KitAction action) {
    _waiting = action;
    ShowRows();
}

void KeyBindingsWindow::ResetToDefaults() {
    Input().ResetToDefaults();
    _waiting.reset();
    ShowRows();
}

// Only while waiting for a key: the rest of the time the window reads nothing.
void KeyBindingsWindow::Update() {
    if (!_waiting) return;
    // Tested before other input: Escape keeps the old binding, and for that reason cannot be bound
    // itself.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        _waiting.reset();
        ShowRows();
        return;
    }
    if (std::optional<KitBinding> pressed = PressedInput()) {
        Input().Rebind(*_waiting, *pressed);
        _waiting.reset();
        ShowRows();
    }
}

std::optional<KitBinding> KeyBindingsWindow::PressedInput() const {
    // Keys are tried in code order before mouse buttons, so if two inputs go down in the same
    // frame the lowest key code wins. Triggers are not read here, though a row can display one.
    for (int code = static_cast<int>(Engine::KeyCode::Backspace); code < static_cast<int>(Engine::KeyCode::Count); ++code)
        if (code != static_cast<int>(Engine::KeyCode::Escape) && Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>(code)))
            return KitBinding{KitBinding::Kind::Key, code};
    for (int button = 0; button < kMouseButtons; ++button)
        if (Engine::Input::GetMouseButtonDown(button)) return KitBinding{KitBinding::Kind::Mouse, button};
    return std::nullopt;
}

}  // namespace Keelwork::UI::Dialogs

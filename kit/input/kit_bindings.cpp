// Action names, input names and the bindings' stored text.

#include "platform/input.h"
#include "platform/kit/kit_input.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace Kit {
namespace {

using Engine::KeyCode;

// Indexed by KitAction, so the order must follow the enum. The names are also what Text writes and
// Parse reads, so changing one makes text stored earlier lose that entry.
constexpr std::array<std::string_view, static_cast<std::size_t>(KitAction::Count)> kActionNames{
    "MoveForward", "MoveBack", "MoveLeft", "MoveRight", "Fire", "Reload", "Zoom", "Sprint", "Crouch", "Jump",
    "LeanLeft", "LeanRight", "Use", "Weapon1", "Weapon2", "Weapon3", "Weapon4", "Weapon5", "CameraToggle", "Pause"};

// The position is the button number a Mouse binding holds in code.
constexpr std::array<std::string_view, 3> kMouseNames{"mouse left", "mouse right", "mouse middle"};
constexpr std::array<std::string_view, 2> kTriggerNames{"left trigger", "right trigger"};

KitBinding Key(KeyCode key) { return {KitBinding::Kind::Key, static_cast<int>(key)}; }
KitBinding Mouse(int button) { return {KitBinding::Kind::Mouse, button}; }
KitBinding Trigger(int side) { return {KitBinding::Kind::Trigger, side}; }

// Strips spaces and tabs only, and returns a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string_view ActionName(KitAction action) {
    auto index = static_cast<std::size_t>(action);
    return index < kActionNames.size() ? kActionNames[index] : std::string_view{};
}

// The match is exact, case included; an unknown name gives no action, and Parse then skips the
// entry.
std::optional<KitAction> ActionFromName(std::string_view name) {
    for (std::size_t i = 0; i < kActionNames.size(); ++i)
        if (kActionNames[i] == name) return static_cast<KitAction>(i);
    return std::nullopt;
}

// The inverse of FromName for mouse and trigger inputs. No binding, or a mouse or trigger code
// outside its table, gives an empty name.
std::string KitBinding::Name() const {
    switch (kind) {
        case Kind::Key: return std::string(Engine::KeyName(static_cast<KeyCode>(code)));
        case Kind::Mouse:
            return code >= 0 && code < static_cast<int>(kMouseNames.size()) ? std::string(kMouseNames[code]) : "";
        case Kind::Trigger:
            return code >= 0 && code < static_cast<int>(kTriggerNames.size()) ? std::string(kTriggerNames[code]) : "";
        case Kind::None: break;
    }
    return {};
}

// Picks the slot in _bindings: false is 0, keyboard and mouse; true is 1, the controller. It
// relies on controller key codes lying at or after GamepadA in the enum, and keyboard keys before
// it.
bool KitBinding::OnController() const {
    return kind == Kind::Trigger || (kind == Kind::Key && code >= static_cast<int>(KeyCode::GamepadA));
}

std::optional<KitBinding> KitBinding::FromName(std::string_view name) {
    for (std::size_t i = 0; i < kMouseNames.size(); ++i)
        if (kMouseNames[i] == name) return Mouse(static_cast<int>(i));
    for (std::size_t i = 0; i < kTriggerNames.size(); ++i)
        if (kTriggerNames[i] == name) return Trigger(static_cast<int>(i));
    // Mouse and trigger names were tried first, so what is left must be a key name.
    KeyCode key = Engine::KeyCodeFromName(name);
    if (key == KeyCode::None) return std::nullopt;
    return Key(key);
}

KitBindingSet KitBindingSet::Defaults() {
    KitBindingSet set;
    // Writes the slot directly, without the search Bind makes for another owner, so no two
    // defaults may use the same input.
    auto bind = [&set](KitAction action, KitBinding binding) { set._bindings[Index(action)][binding.OnController()] = binding; };
    bind(KitAction::MoveForward, Key(KeyCode::W));
    bind(KitAction::MoveBack, Key(KeyCode::S));
    bind(KitAction::MoveLeft, Key(KeyCode::A));
    bind(KitAction::MoveRight, Key(KeyCode::D));
    bind(KitAction::Fire, Mouse(0));
    bind(KitAction::Zoom, Mouse(1));
    bind(KitAction::Reload, Key(KeyCode::R));
    bind(KitAction::Sprint, Key(KeyCode::LeftShift));
    bind(KitAction::Crouch, Key(KeyCode::LeftControl));
    bind(KitAction::Jump, Key(KeyCode::Space));
    bind(KitAction::LeanLeft, Key(KeyCode::Q));
    bind(KitAction::LeanRight, Key(KeyCode::E));
    bind(KitAction::Use, Key(KeyCode::F));
    bind(KitAction::Weapon1, Key(KeyCode::Alpha1));
    bind(KitAction::Weapon2, Key(KeyCode::Alpha2));
    bind(KitAction::Weapon3, Key(KeyCode::Alpha3));
    bind(KitAction::Weapon4, Key(KeyCode::Alpha4));
    bind(KitAction::Weapon5, Key(KeyCode::Alpha5));
    bind(KitAction::CameraToggle, Key(KeyCode::V));
    bind(KitAction::Pause, Key(KeyCode::Escape));
    // The controller: sticks move and look, the triggers fire and zoom.
    bind(KitAction::Fire, Trigger(1));
    bind(KitAction::Zoom, Trigger(0));
    bind(KitAction::Jump, Key(KeyCode::GamepadA));
    bind(KitAction::Crouch, Key(KeyCode::GamepadB));
    bind(KitAction::Reload, Key(KeyCode::GamepadX));
    bind(KitAction::Use, Key(KeyCode::GamepadY));
    bind(KitAction::Sprint, Key(KeyCode::GamepadLeftStick));
    bind(KitAction::LeanLeft, Key(KeyCode::GamepadLeftShoulder));
    bind(KitAction::LeanRight, Key(KeyCode::GamepadRightShoulder));
    // The pad's four directions go to the first four weapons; Weapon5 has no controller default.
    bind(KitAction::Weapon1, Key(KeyCode::GamepadDpadUp));
    bind(KitAction::Weapon2, Key(KeyCode::GamepadDpadDown));
    bind(KitAction::Weapon3, Key(KeyCode::GamepadDpadLeft));
    bind(KitAction::Weapon4, Key(KeyCode::GamepadDpadRight));
    bind(KitAction::CameraToggle, Key(KeyCode::GamepadBack));
    bind(KitAction::Pause, Key(KeyCode::GamepadStart));
    return set;
}

// Starts from the defaults, so an action the text leaves out keeps its default.
std::optional<KitBindingSet> KitBindingSet::Parse(std::string_view text) {
    KitBindingSet set = Defaults();
    std::size_t start = 0;
    // The last entry ends at text.size(), which puts start one past it and ends the loop. An empty
    // text makes one pass with an empty entry and returns the defaults.
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view entry = Trim(text.substr(start, end - start));
        start = end + 1;
        if (entry.empty()) continue;
        std::size_t equals = entry.find('=');
        // A missing '=' rejects the whole text, while an unknown action or input costs just its
        // own entry.
        if (equals == std::string_view::npos) {
            Engine::Log::Warning("KitInput: bindings setting has no '=' in '{}'", std::string(entry));
            return std::nullopt;
        }
        std::string_view actionName = Trim(entry.substr(0, equals)), inputName = Trim(entry.substr(equals + 1));
        std::optional<KitAction> action = ActionFromName(actionName);
        if (!action) {
            Engine::Log::Warning("KitInput: unknown action '{}' in the bindings setting, skipped", std::string(actionName));
            continue;
        }
        // An empty input, as in "Fire=", clears the keyboard and mouse slot and leaves the
        // controller's.
        if (inputName.empty()) {
            set.Unbind(*action, false);
            continue;
        }
        std::optional<KitBinding> binding = KitBinding::FromName(inputName);
        if (!binding) {
            Engine::Log::Warning("KitInput: unknown input '{}' for {} in the bindings setting, skipped",
                                 std::string(inputName), std::string(actionName));
            continue;
        }
        // Entries apply in order. With "Fire=mouse right;Zoom=mouse left", the first takes mouse
        // right away from Zoom, then the second gives Zoom mouse left, which Fire no longer holds,
        // so the two end up swapped.
        set.Bind(*action, *binding);
    }
    return set;
}

std::string KitBindingSet::Text() const {
    std::string text;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (!text.empty()) text += ';';
        // The first slot is written even when empty, so that Parse clears the default there.
        // Fire's defaults come out as "Fire=mouse left;Fire=right trigger".
        text += fmt::format("{}={}", kActionNames[i], _bindings[i][0].Name());
        if (_bindings[i][1].kind != KitBinding::Kind::None)
            text += fmt::format(";{}={}", kActionNames[i], _bindings[i][1].Name());
    }
    return text;
}

// Binding an input takes it from the action that held it, which is returned. Only the slot for the
// input's own device changes, so a new key leaves the controller binding alone.
std::optional<KitAction> KitBindingSet::Bind(KitAction action, KitBinding binding) {
    std::size_t slot = binding.OnController() ? 1 : 0;
    std::optional<KitAction> lost;
    // Empty slots can equal an empty binding, so without this check clearing a slot could report
    // an unrelated action as having lost its input.
    if (binding.kind != KitBinding::Kind::None) {
        for (std::size_t i = 0; i < _bindings.size(); ++i) {
            if (i == Index(action) || _bindings[i][slot] != binding) continue;
            _bindings[i][slot] = {};
            lost = static_cast<KitAction>(i);
        }
    }
    _bindings[Index(action)][slot] = binding;
    return lost;
}

void KitBindingSet::Unbind(KitAction action, bool controller) {
    _bindings[Index(action)][controller ? 1 : 0] = {};
}

}  // namespace Kit

// Key names for scripts, for the desktop's key map and for what a player reads.

#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// One row of the name table. A key may have several rows, and their order decides which name
// KeyName gives.
struct NamedKey {
    std::string name;
    KeyCode key;
};

// Needs the keys of a run to have consecutive codes: Offset(KeyCode::A, 2) is the key named "c"
// only while A, B and C follow one another in the enum.
KeyCode Offset(KeyCode first, int i) { return static_cast<KeyCode>(static_cast<int>(first) + i); }

// Canonical names come first, so KeyName answers them; aliases follow.
std::vector<NamedKey> BuildNames() {
    // Names must be in lower case here, because KeyCodeFromName lowers its input and then compares
    // for equality; a row with a capital would not match.
    std::vector<NamedKey> names = {
        {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab}, {"return", KeyCode::Return},
        {"escape", KeyCode::Escape}, {"space", KeyCode::Space}, {"delete", KeyCode::Delete},
        {"insert", KeyCode::Insert}, {"home", KeyCode::Home}, {"end", KeyCode::End},
        {"page up", KeyCode::PageUp}, {"page down", KeyCode::PageDown},
        {"left shift", KeyCode::LeftShift}, {"right shift", KeyCode::RightShift},
        {"left ctrl", KeyCode::LeftControl}, {"right ctrl", KeyCode::RightControl},
        {"left alt", KeyCode::LeftAlt}, {"right alt", KeyCode::RightAlt},
        {"up", KeyCode::UpArrow}, {"down", KeyCode::DownArrow}, {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
        {"-", KeyCode::Minus}, {"=", KeyCode::Equals}, {"[", KeyCode::LeftBracket}, {"]", KeyCode::RightBracket},
        {"\\", KeyCode::Backslash}, {";", KeyCode::Semicolon}, {"'", KeyCode::Quote}, {"`", KeyCode::BackQuote},
        {",", KeyCode::Comma}, {".", KeyCode::Period}, {"/", KeyCode::Slash},
        {"keypad .", KeyCode::KeypadPeriod}, {"keypad /", KeyCode::KeypadDivide}, {"keypad *", KeyCode::KeypadMultiply},
        {"keypad -", KeyCode::KeypadMinus}, {"keypad +", KeyCode::KeypadPlus}, {"keypad enter", KeyCode::KeypadEnter},
        {"keypad =", KeyCode::KeypadEquals},
        {"gamepad a", KeyCode::GamepadA}, {"gamepad b", KeyCode::GamepadB}, {"gamepad x", KeyCode::GamepadX},
        {"gamepad y", KeyCode::GamepadY}, {"gamepad back", KeyCode::GamepadBack}, {"gamepad guide", KeyCode::GamepadGuide},
        {"gamepad start", KeyCode::GamepadStart}, {"gamepad left stick", KeyCode::GamepadLeftStick},
        {"gamepad right stick", KeyCode::GamepadRightStick}, {"gamepad left shoulder", KeyCode::GamepadLeftShoulder},
        {"gamepad right shoulder", KeyCode::GamepadRightShoulder}, {"gamepad dpad up", KeyCode::GamepadDpadUp},
        {"gamepad dpad down", KeyCode::GamepadDpadDown}, {"gamepad dpad left", KeyCode::GamepadDpadLeft},
        {"gamepad dpad right", KeyCode::GamepadDpadRight},
    };
    // Each digit gets two rows: i = 7 adds "7" at Alpha0 + 7 and "keypad 7" at Keypad0 + 7.
    for (int i = 0; i < 10; ++i) {
        names.push_back({std::string(1, static_cast<char>('0' + i)), Offset(KeyCode::Alpha0, i)});
        names.push_back({"keypad " + std::to_string(i), Offset(KeyCode::Keypad0, i)});
    }
    for (int i = 0; i < 26; ++i) names.push_back({std::string(1, static_cast<char>('a' + i)), Offset(KeyCode::A, i)});
    // Function keys count from 1, so i = 0 adds "f1" and i = 11 adds "f12".
    for (int i = 0; i < 12; ++i) names.push_back({"f" + std::to_string(i + 1), Offset(KeyCode::F1, i)});
    // With these at the end, "enter" is understood as Return while KeyName(KeyCode::Return) still
    // finds "return" first. The array's size is written out, so a tenth alias also needs the 9
    // raised.
    const std::array<NamedKey, 9> aliases{{
        {"enter", KeyCode::Return}, {"esc", KeyCode::Escape}, {"back", KeyCode::Escape},
        {"left control", KeyCode::LeftControl}, {"right control", KeyCode::RightControl},
        {"up arrow", KeyCode::UpArrow}, {"down arrow", KeyCode::DownArrow},
        {"left arrow", KeyCode::LeftArrow}, {"right arrow", KeyCode::RightArrow},
    }};
    names.insert(names.end(), aliases.begin(), aliases.end());
    return names;
}

// Built on first use and not changed afterwards, which keeps the views returned by KeyName valid.
const std::vector<NamedKey>& Names() {
    static const std::vector<NamedKey> names = BuildNames();
    return names;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for most negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Held in a function so that it exists whenever it is first needed, even during static
// initialisation. It starts empty, meaning no provider.
std::function<std::string(KeyCode)>& DisplayNames() {
    static std::function<std::string(KeyCode)> provider;
    return provider;
}

}  // namespace

// Ignores case but not spacing: "Left Ctrl" and "LEFT CONTROL" both give LeftControl, while a
// doubled space matches nothing. Empty or unknown text gives None.
KeyCode KeyCodeFromName(std::string_view name) {
    std::string lower = Lower(name);
    for (const NamedKey& entry : Names())
        if (entry.name == lower) return entry.key;
    return KeyCode::None;
}

// Answers with the first row for the key, so LeftControl gives "left ctrl" and not "left control".
// A key without a row gives an empty view.
std::string_view KeyName(KeyCode key) {
    for (const NamedKey& entry : Names())
        if (entry.key == key) return entry.name;
    return {};
}

// Asks the provider first and falls back to the table when there is none or it returns an empty
// string. The fallback raises just the first letter: "left shift" becomes "Left shift".
std::string KeyDisplayName(KeyCode key) {
    if (const auto& provider = DisplayNames()) {
        if (std::string shown = provider(key); !shown.empty()) return shown;
    }
    std::string name(KeyName(key));
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Passing an empty function removes the provider.
void SetKeyDisplayNames(std::function<std::string(KeyCode)> provider) { DisplayNames() = std::move(provider); }

std::string_view ControllerAxisName(ControllerAxis axis) {
    // A name's position is its axis's number, so the order must follow the ControllerAxis enum.
    // InputSystem::Axis matches these names exactly, case included. An axis added to the enum
    // without a name here would get an empty one.
    static constexpr std::array<std::string_view, static_cast<std::size_t>(ControllerAxis::Count)> names{
        "Left Stick X", "Left Stick Y", "Right Stick X", "Right Stick Y", "Left Trigger", "Right Trigger"};
    auto index = static_cast<std::size_t>(axis);
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace Engine

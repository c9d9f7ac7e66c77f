// Key names for scripts and for mapping the window library's key names.

#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct NamedKey {
    std::string name;
    KeyCode key;
};

// Canonical names come first, so KeyName answers them; aliases follow.
std::vector<NamedKey> BuildNames() {
    std::vector<NamedKey> names = {
        {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab}, {"return", KeyCode::Return},
        {"escape", KeyCode::Escape}, {"space", KeyCode::Space}, {"delete", KeyCode::Delete},
        {"insert", KeyCode::Insert}, {"home", KeyCode::Home}, {"end", KeyCode::End},
        {"page up", KeyCode::PageUp}, {"page down", KeyCode::PageDown},
        {"left shift", KeyCode::LeftShift}, {"right shift", KeyCode::RightShift},
        {"left ctrl", KeyCode::LeftControl}, {"right ctrl", KeyCode::RightControl},
        {"left alt", KeyCode::LeftAlt}, {"right alt", KeyCode::RightAlt},
        {"up", KeyCode::UpArrow}, {"down", KeyCode::DownArrow}, {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
    };
    for (int i = 0; i < 10; ++i)
        names.push_back({std::string(1, static_cast<char>('0' + i)), static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i)});
    for (int i = 0; i < 26; ++i)
        names.push_back({std::string(1, static_cast<char>('a' + i)), static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i)});
    for (int i = 0; i < 12; ++i)
        names.push_back({"f" + std::to_string(i + 1), static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i)});
    const std::array<NamedKey, 9> aliases{{
        {"enter", KeyCode::Return}, {"esc", KeyCode::Escape}, {"back", KeyCode::Escape},
        {"left control", KeyCode::LeftControl}, {"right control", KeyCode::RightControl},
        {"up arrow", KeyCode::UpArrow}, {"down arrow", KeyCode::DownArrow},
        {"left arrow", KeyCode::LeftArrow}, {"right arrow", KeyCode::RightArrow},
    }};
    names.insert(names.end(), aliases.begin(), aliases.end());
    return names;
}

const std::vector<NamedKey>& Names() {
    static const std::vector<NamedKey> names = BuildNames();
    return names;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    std::string lower = Lower(name);
    for (const NamedKey& entry : Names())
        if (entry.name == lower) return entry.key;
    return KeyCode::None;
}

std::string_view KeyName(KeyCode key) {
    for (const NamedKey& entry : Names())
        if (entry.key == key) return entry.name;
    return {};
}

}  // namespace Engine

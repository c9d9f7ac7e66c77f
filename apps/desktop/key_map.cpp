/*
 * Maps SDL scancodes to the game's key codes and back through two arrays filled together. The
 * table is built once, on the first lookup, from loops over the consecutive runs and from kListed
 * for the rest. LayoutKeyName goes from key to scancode and then asks SDL what the current layout
 * calls that place.
 */
#include "apps/desktop/key_map.h"

#include <SDL_keyboard.h>

#include <array>
#include <utility>

namespace Desktop {
namespace {

using Engine::KeyCode;

struct KeyPlace {
    SDL_Scancode scancode;
    KeyCode key;
};

// Letters, digits, F keys and keypad digits run in order on both sides and
// are added in a loop; the rest are listed.
constexpr std::array kListed{
    KeyPlace{SDL_SCANCODE_BACKSPACE, KeyCode::Backspace}, KeyPlace{SDL_SCANCODE_TAB, KeyCode::Tab},
    KeyPlace{SDL_SCANCODE_RETURN, KeyCode::Return}, KeyPlace{SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    KeyPlace{SDL_SCANCODE_SPACE, KeyCode::Space}, KeyPlace{SDL_SCANCODE_DELETE, KeyCode::Delete},
    KeyPlace{SDL_SCANCODE_INSERT, KeyCode::Insert}, KeyPlace{SDL_SCANCODE_HOME, KeyCode::Home},
    KeyPlace{SDL_SCANCODE_END, KeyCode::End}, KeyPlace{SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    KeyPlace{SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown}, KeyPlace{SDL_SCANCODE_0, KeyCode::Alpha0},
    KeyPlace{SDL_SCANCODE_LSHIFT, KeyCode::LeftShift}, KeyPlace{SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    KeyPlace{SDL_SCANCODE_LCTRL, KeyCode::LeftControl}, KeyPlace{SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    KeyPlace{SDL_SCANCODE_LALT, KeyCode::LeftAlt}, KeyPlace{SDL_SCANCODE_RALT, KeyCode::RightAlt},
    KeyPlace{SDL_SCANCODE_UP, KeyCode::UpArrow}, KeyPlace{SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    KeyPlace{SDL_SCANCODE_LEFT, KeyCode::LeftArrow}, KeyPlace{SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    KeyPlace{SDL_SCANCODE_MINUS, KeyCode::Minus}, KeyPlace{SDL_SCANCODE_EQUALS, KeyCode::Equals},
    KeyPlace{SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket}, KeyPlace{SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    KeyPlace{SDL_SCANCODE_BACKSLASH, KeyCode::Backslash}, KeyPlace{SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    KeyPlace{SDL_SCANCODE_APOSTROPHE, KeyCode::Quote}, KeyPlace{SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    KeyPlace{SDL_SCANCODE_COMMA, KeyCode::Comma}, KeyPlace{SDL_SCANCODE_PERIOD, KeyCode::Period},
    KeyPlace{SDL_SCANCODE_SLASH, KeyCode::Slash}, KeyPlace{SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    KeyPlace{SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod}, KeyPlace{SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    KeyPlace{SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply}, KeyPlace{SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    KeyPlace{SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus}, KeyPlace{SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    KeyPlace{SDL_SCANCODE_KP_EQUALS, KeyCode::KeypadEquals},
};

// Steps i places along an enum, which holds only where its values run without gaps:
// Next(SDL_SCANCODE_A, 2) is SDL_SCANCODE_C.
template <class T>
T Next(T first, int i) {
    return static_cast<T>(static_cast<int>(first) + i);
}

struct KeyTable {
    std::array<KeyCode, SDL_NUM_SCANCODES> keys{};
    // Starts as zeros, which is SDL_SCANCODE_UNKNOWN, so a key that Add has not been given reads
    // as having no scancode.
    std::array<SDL_Scancode, static_cast<std::size_t>(KeyCode::Count)> scancodes{};

    KeyTable() {
        for (int i = 0; i < 26; ++i) Add(Next(SDL_SCANCODE_A, i), Next(KeyCode::A, i));
        for (int i = 0; i < 9; ++i) {  // 1..9 here; 0 follows 9 on the keyboard and is listed
            Add(Next(SDL_SCANCODE_1, i), Next(KeyCode::Alpha1, i));
            Add(Next(SDL_SCANCODE_KP_1, i), Next(KeyCode::Keypad1, i));
        }
        // Stops at F12 because SDL's scancodes for F13 and up do not follow on from it.
        for (int i = 0; i < 12; ++i) Add(Next(SDL_SCANCODE_F1, i), Next(KeyCode::F1, i));
        for (const KeyPlace& place : kListed) Add(place.scancode, place.key);
    }
    // Writes both directions at once, so they agree as long as each scancode and each key is added
    // once. A second scancode for the same key would take over the key's reverse entry.
    void Add(SDL_Scancode scancode, KeyCode key) {
        keys[static_cast<std::size_t>(scancode)] = key;
        scancodes[static_cast<std::size_t>(key)] = scancode;
    }
};

const KeyTable& Table() {
    // A function-local static is built on first use, and C++ makes that construction happen once
    // even if several threads arrive together.
    static const KeyTable table;
    return table;
}

}  // namespace

KeyCode KeyFromScancode(SDL_Scancode scancode) {
    auto index = static_cast<std::size_t>(scancode);
    // The bounds test covers values outside the table; a negative one becomes a huge index in the
    // cast and fails it too.
    return index < Table().keys.size() ? Table().keys[index] : KeyCode::None;
}

SDL_Scancode ScancodeFromKey(KeyCode key) {
    auto index = static_cast<std::size_t>(key);
    // KeyCode::Count sizes this array, so Count itself and anything above it gives
    // SDL_SCANCODE_UNKNOWN.
    return index < Table().scancodes.size() ? Table().scancodes[index] : SDL_SCANCODE_UNKNOWN;
}

std::string LayoutKeyName(KeyCode key) {
    SDL_Scancode scancode = ScancodeFromKey(key);
    if (scancode == SDL_SCANCODE_UNKNOWN) return {};
    // SDL goes from place to layout keycode to name, so the result follows a layout change without
    // rebuilding the table.
    return SDL_GetKeyName(SDL_GetKeyFromScancode(scancode));
}

}  // namespace Desktop

#pragma once
// Keys by their place on the keyboard: the game's key codes are named after
// a US keyboard and read from SDL scancodes, so WASD stays under the left
// hand on AZERTY or QWERTZ. Names shown to the player come from the current
// layout.

#include "platform/input.h"

#include <SDL_scancode.h>

#include <string>

namespace Desktop {

// None for a scancode the game does not use.
Engine::KeyCode KeyFromScancode(SDL_Scancode scancode);
// SDL_SCANCODE_UNKNOWN for None and for keys with no scancode (controller buttons).
SDL_Scancode ScancodeFromKey(Engine::KeyCode key);
// What the current layout prints on the key ("Z" for KeyCode::W on AZERTY);
// empty when SDL has no name for it.
std::string LayoutKeyName(Engine::KeyCode key);

}  // namespace Desktop

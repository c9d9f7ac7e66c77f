#pragma once
// The keys the window answers itself, whatever the scene does with them
// (the game still sees them): F11 and Alt+Enter toggle full screen, F1 the
// help overlay.

#include <SDL_keyboard.h>

namespace Desktop {

enum class WindowKey { None, ToggleFullscreen, ToggleHelp };

WindowKey WindowKeyOf(const SDL_Keysym& key);

}  // namespace Desktop

/*
 * Maps a key to the window's own action by scancode, its physical position, so the keyboard layout
 * does not matter.
 */
#include "apps/desktop/window_keys.h"

namespace Desktop {

WindowKey WindowKeyOf(const SDL_Keysym& key) {
    bool altEnter = (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER) && (key.mod & KMOD_ALT);
    if (key.scancode == SDL_SCANCODE_F11 || altEnter) return WindowKey::ToggleFullscreen;
    if (key.scancode == SDL_SCANCODE_F1) return WindowKey::ToggleHelp;
    return WindowKey::None;
}

}  // namespace Desktop

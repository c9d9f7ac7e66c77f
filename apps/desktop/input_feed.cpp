/*
 * Translates SDL events into the engine's input calls and applies the game's cursor state to the
 * window. Feed handles one event at a time; SyncCursor records the lock in _locked, which decides
 * whether Feed reports mouse motion as relative steps or as a position.
 */
#include "apps/desktop/input_feed.h"

#include "apps/desktop/key_map.h"
#include "platform/cursor.h"
#include "platform/input.h"

#include <SDL.h>

namespace Desktop {
namespace {

// SDL numbers buttons from 1 (left, middle, right); the game from 0 (left, right, middle).
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // Other buttons, such as the side ones, give -1 and FeedButton drops them.
        default: return -1;
    }
}

void FeedKey(const SDL_KeyboardEvent& key) {
    // Held keys repeat their key-down event; only the first press is passed on.
    if (key.repeat) return;
    Engine::KeyCode code = KeyFromScancode(key.keysym.scancode);
    if (code != Engine::KeyCode::None) Engine::Input::FeedKeyEvent(code, key.type == SDL_KEYDOWN);
}

void FeedButton(const SDL_MouseButtonEvent& button) {
    int index = ButtonIndex(button.button);
    if (index >= 0) Engine::Input::FeedMouseButton(index, button.type == SDL_MOUSEBUTTONDOWN);
}

}  // namespace

void InputFeed::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedButton(event.button); break;
        case SDL_MOUSEWHEEL: Engine::Input::FeedScroll(static_cast<float>(event.wheel.y)); break;
        case SDL_MOUSEMOTION:
            // Screen y grows upwards in the game, downwards in the window.
            if (_locked) {
                Engine::Input::FeedMouseMotion(static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel));
            } else {
                int height = 0;
                SDL_GetWindowSize(_window, nullptr, &height);
                // In a window 720 high, an event at y 100 becomes 620. The height is asked for on
                // each move, so resizing needs no extra handling.
                Engine::Input::FeedMouseMove(static_cast<float>(event.motion.x), static_cast<float>(height - event.motion.y));
            }
            break;
        default: break;
    }
}

void InputFeed::SyncCursor() {
    bool locked = Engine::Cursor::Locked();
    // Relative mode is switched only when the lock changes, while visibility is applied on each
    // call. A locked cursor is hidden even if the game wants it visible.
    if (locked != _locked) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        _locked = locked;
    }
    SDL_ShowCursor(Engine::Cursor::Visible() && !locked ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace Desktop

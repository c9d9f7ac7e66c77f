#pragma once
// Window events into the engine's input: keys, mouse buttons, pointer,
// wheel; relative mouse motion while the cursor is locked for mouse look.

struct SDL_Window;
union SDL_Event;

namespace Desktop {

class InputFeed {
public:
    explicit InputFeed(SDL_Window* window) : _window(window) {}

    // Handles every waiting event; false once the player closed the window.
    bool Pump();
    // Follows the game's cursor lock and visibility.
    void SyncCursor();

private:
    void Feed(const SDL_Event& event);

    SDL_Window* _window;
    bool _locked = false;
};

}  // namespace Desktop

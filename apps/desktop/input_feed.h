#pragma once
// Window events into the engine's input: keys (by their place on the
// keyboard), mouse buttons, pointer, wheel; relative mouse motion while the
// cursor is locked for mouse look.

struct SDL_Window;
union SDL_Event;

namespace Desktop {

class InputFeed {
public:
    explicit InputFeed(SDL_Window* window) : _window(window) {}

    // Events that are not input are ignored.
    void Feed(const SDL_Event& event);
    // Follows the game's cursor lock and visibility.
    void SyncCursor();

private:
    SDL_Window* _window;
    bool _locked = false;
};

}  // namespace Desktop

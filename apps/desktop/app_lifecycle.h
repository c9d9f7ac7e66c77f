#pragma once
// The window's life as the game sees it, like a phone app's: losing focus,
// being minimised or hidden pauses the application (so the game manager
// saves), coming back resumes it; closing the window or a SIGINT or SIGTERM
// (which SDL turns into a quit event) quits. Out of sight, nothing is drawn.

union SDL_Event;

namespace Desktop {

class AppLifecycle {
public:
    // After the first frame, the state the window opened in: one that opened
    // out of sight pauses the application now.
    void Start(bool outOfSight);
    // Window and quit events; others are ignored.
    void Feed(const SDL_Event& event);

    bool QuitRequested() const { return _quit; }
    bool OutOfSight() const { return _minimised || _hidden; }
    bool Paused() const { return _paused; }

private:
    void Follow();

    bool _focused = true, _minimised = false, _hidden = false;
    bool _paused = false, _quit = false;
};

}  // namespace Desktop

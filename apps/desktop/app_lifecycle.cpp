/*
 * Turns window events into one paused or running state for the application. Feed keeps focus,
 * minimised and hidden as separate flags and Follow derives the pause from them, so resuming needs
 * each of them back to normal.
 */
#include "apps/desktop/app_lifecycle.h"

#include "platform/engine/application.h"
#include "platform/log.h"

#include <SDL_events.h>

namespace Desktop {

void AppLifecycle::Start(bool outOfSight) {
    _hidden = outOfSight;
    Follow();
}

void AppLifecycle::Feed(const SDL_Event& event) {
    if (event.type == SDL_QUIT) _quit = true;
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _minimised = false; break;
        case SDL_WINDOWEVENT_HIDDEN: _hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN: _hidden = false; break;
        case SDL_WINDOWEVENT_CLOSE: _quit = true; break;
        default: return;
    }
    Follow();
}

// One pause for the whole time away, however many events it takes.
void AppLifecycle::Follow() {
    bool paused = !_focused || OutOfSight();
    // Minimising can bring both a focus loss and a minimise event; the second changes no outcome
    // and stops here, so Application::Pause hears only real changes.
    if (paused == _paused) return;
    _paused = paused;
    Engine::Log::Info("Application {}", paused ? "paused" : "resumed");
    Engine::Application::Pause(paused);
}

}  // namespace Desktop

/*
 * Opens an SDL window with an OpenGL context, presents its frames and reports on its size, display
 * and visibility. Open has to succeed before the other calls, since they hand the window straight
 * to SDL. When it fails, the reason is kept in _error, and whatever was already created stays in
 * the members for the destructor to free.
 */
#include "apps/desktop/window.h"

#include "platform/log.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string>

namespace Desktop {

Window::~Window() {
    // The context belongs to the window's drawing surface, so it goes first.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const std::string& title, const Settings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = std::string("no video driver: ") + SDL_GetError();
        return false;
    }
    // With no display SDL falls back to drawing off screen; a player would see
    // nothing, so that only counts as a window when it was asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Kept for Present, which has to finish the frame itself with this driver.
    _offscreen = driver == "offscreen";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        _error = "no display to open a window on (set SDL_VIDEODRIVER=offscreen to draw off screen)";
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    // This mode keeps the desktop's resolution, so the width and height asked for do not change
    // the display mode.
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!_window) {
        _error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        _error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    // glGetString needs a current context; SDL_GL_CreateContext has just made this one current.
    Engine::Log::Info("Window \"{}\" {}x{}, driver {}, OpenGL {} ({})", title, settings.width, settings.height,
                      SDL_GetCurrentVideoDriver(),
                      reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                      reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

int Window::Width() const {
    int width = 0;
    // SDL is asked on each call, so a resize shows up without any event handling here.
    SDL_GL_GetDrawableSize(_window, &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_window, nullptr, &height);
    return height;
}

float Window::Dpi() const {
    float diagonal = 0;
    int display = SDL_GetWindowDisplayIndex(_window);
    // A negative index means SDL could not find the display, and the test stops before using it.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
    return diagonal;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
    // Off screen the swap is no swap: without a finish the driver queues
    // every frame's commands and memory grows without end.
    if (_offscreen) glFinish();
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) return;
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Engine::Log::Warning("The window cannot {} full screen: {}", fullscreen ? "go" : "leave", SDL_GetError());
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test also catches
// the desktop mode that SetFullscreen uses.
bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

bool Window::SetVsync(bool on) {
    if (!on) {
        SDL_GL_SetSwapInterval(0);
        return false;
    }
    // An interval of -1 asks for adaptive vsync; a driver that refuses it is asked for plain vsync
    // with 1.
    return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    // SDL itself reports 0 for an unknown rate, so both ways of not knowing look alike to the
    // caller.
    return SDL_GetWindowDisplayMode(_window, &mode) == 0 ? mode.refresh_rate : 0;
}

bool Window::IsOutOfSight() const {
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace Desktop

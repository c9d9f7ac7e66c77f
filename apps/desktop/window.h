#pragma once
// The game window with its OpenGL 3.3 core context.

#include <string>

struct SDL_Window;

namespace Desktop {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    struct Settings {
        int width = 1280, height = 720;
        bool fullscreen = false;
        bool hidden = false;
    };
    // False, with the reason in Error(), when no window or GL context can be made.
    bool Open(const std::string& title, const Settings& settings);
    const std::string& Error() const { return _error; }

    SDL_Window* Handle() const { return _window; }
    void* Context() const { return _context; }
    // The size of the drawable area in pixels.
    int Width() const;
    int Height() const;
    // Dots per inch of the display it opened on; 0 when the system cannot tell.
    float Dpi() const;
    void Present();

    // Full screen at the desktop's resolution, or back to the window.
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    // Asks for vsync (adaptive where the driver has it); false when the
    // driver gives none, so frames must be paced by the clock alone.
    bool SetVsync(bool on);
    // Refreshes a second of the display it is on; 0 when the system cannot tell.
    int RefreshRate() const;
    // Minimised or hidden: there is nothing to draw for.
    bool IsOutOfSight() const;

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _offscreen = false;  // SDL's offscreen driver, whose swaps draw nowhere
    std::string _error;
};

}  // namespace Desktop

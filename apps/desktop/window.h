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

    // False, with the reason in Error(), when no window or GL context can be made.
    bool Open(const std::string& title, int width, int height);
    const std::string& Error() const { return _error; }

    SDL_Window* Handle() const { return _window; }
    void* Context() const { return _context; }
    // The size of the drawable area in pixels.
    int Width() const;
    int Height() const;
    // Dots per inch of the display it opened on; 0 when the system cannot tell.
    float Dpi() const;
    void Present();

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::string _error;
};

}  // namespace Desktop

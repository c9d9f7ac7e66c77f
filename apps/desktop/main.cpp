#include "apps/desktop/desktop_app.h"

#include <SDL.h>

int main(int argc, char** argv) {
    auto parsed = Desktop::ParseOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    int result = Desktop::RunDesktopGame(*parsed.options);
    SDL_Quit();
    return result;
}

/*
 * Parses the command line, prints any parse error, runs the game and shuts SDL down before
 * returning the result.
 */
#include "apps/desktop/desktop_app.h"

#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
    auto parsed = Desktop::ParseOptions(argc, argv);
    if (!parsed.error.empty()) std::fprintf(stderr, "%s\n", parsed.error.c_str());
    if (!parsed.options) return parsed.exitCode;
    int result = Desktop::RunDesktopGame(*parsed.options);
    SDL_Quit();
    return result;
}

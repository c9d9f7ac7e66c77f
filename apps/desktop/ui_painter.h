#pragma once
// Draws the UI model and the immediate-mode draw list over the scene with
// Dear ImGui, in the game font.

#include "apps/desktop/game_font.h"

#include <string>

namespace Desktop {

class HelpOverlay;
class TextureCache;
class Window;

class UiPainter {
public:
    explicit UiPainter(TextureCache& textures) : _textures(textures) {}
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    bool Init(Window& window, std::string& error);
    // The help overlay, when open, goes over everything else.
    void Draw(const HelpOverlay& help);

private:
    TextureCache& _textures;
    GameFont _font;
    bool _initialised = false;
};

}  // namespace Desktop

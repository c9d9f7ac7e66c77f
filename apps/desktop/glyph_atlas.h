#pragma once
// The game font's glyphs on one texture, rasterised as texts first show
// them: start-up rasterises nothing and the atlas holds only what the game
// has shown. Each glyph is kept at one of a few pixel sizes (the smallest
// not below the size drawn, 64 at most) and scaled from there.

#include "platform/ui/font.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Desktop {

class GlyphAtlas {
public:
    struct Glyph {
        ImVec2 uvMin{0, 0}, uvMax{0, 0};
        float left = 0, top = 0, width = 0, height = 0;  // pixels at `size`
        int size = 0;
    };

    explicit GlyphAtlas(const Engine::Font& font);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph for text drawn at `pixelSize`, rasterised now when new.
    const Glyph& Find(char32_t code, float pixelSize);
    ImTextureID Texture() const { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_texture)); }
    std::size_t GlyphCount() const { return _glyphs.size(); }
    static constexpr int kSide = 2048;

private:
    Glyph Rasterise(char32_t code, int size);
    bool Reserve(int width, int height, int& x, int& y);

    const Engine::Font& _font;
    GLuint _texture = 0;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;  // by size and code
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    Engine::GlyphBitmap _bitmap;
    std::vector<unsigned char> _rgba;
};

}  // namespace Desktop

#pragma once
// The game font's glyphs on textures, rasterised as texts first show them:
// start-up rasterises nothing and the atlas holds only what the game has
// shown. Each glyph is kept at one of a few pixel sizes (the smallest not
// below the size drawn, 64 at most) and scaled from there. A full page opens
// another, up to kMaxPages; when those are full too the atlas starts again
// from its first page (a warning says so) and the glyphs still in use come
// back as they are drawn.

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
        ImTextureID texture{};  // the page it is on
        ImVec2 uvMin{0, 0}, uvMax{0, 0};
        float left = 0, top = 0, width = 0, height = 0;  // pixels at `size`
        int size = 0;
    };

    static constexpr int kSide = 2048;
    static constexpr std::size_t kMaxPages = 4;

    // `side`: each page's width and height in pixels.
    explicit GlyphAtlas(const Engine::Font& font, int side = kSide);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph for text drawn at `pixelSize`, rasterised now when new.
    const Glyph& Find(char32_t code, float pixelSize);
    std::size_t GlyphCount() const { return _glyphs.size(); }
    std::size_t PageCount() const { return _pages.size(); }

private:
    Glyph Rasterise(char32_t code, int size);
    bool Reserve(int width, int height, int& x, int& y);
    void NextPage();
    void AddPage();
    void Clear(GLuint page) const;

    const Engine::Font& _font;
    int _side;
    std::vector<GLuint> _pages;
    std::size_t _page = 0;  // the one being filled
    std::unordered_map<std::uint64_t, Glyph> _glyphs;  // by size and code
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    Engine::GlyphBitmap _bitmap;
    std::vector<unsigned char> _rgba;
};

}  // namespace Desktop

/*
 * Rasterises glyphs on first use and packs them into square texture pages. Find looks a glyph up
 * by code and size; on a miss, Rasterise renders it, has Reserve find room and uploads the pixels.
 * Reserve fills a page shelf by shelf and calls NextPage when the current page has no room left.
 * The shelf position and `_page` together describe the one page being filled, so they have to
 * change together.
 */
#include "apps/desktop/glyph_atlas.h"

#include "platform/log.h"

#include <algorithm>
#include <array>

namespace Desktop {
namespace {

constexpr std::array kSizes{16, 32, 64};
constexpr int kPadding = 1;  // keeps neighbours out of a glyph's filtering

// Rounds up to a kept size, so glyphs are mostly shrunk when drawn: 20 uses 32. Anything above 64
// uses 64 and is enlarged.
int SizeFor(float pixelSize) {
    for (int size : kSizes)
        if (pixelSize <= static_cast<float>(size)) return size;
    return kSizes.back();
}

ImTextureID TextureId(GLuint texture) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)); }

}  // namespace

// Opens the first page at once, so `_pages` is never empty when a glyph is placed.
GlyphAtlas::GlyphAtlas(const Engine::Font& font, int side) : _font(font), _side(side) { AddPage(); }

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(static_cast<GLsizei>(_pages.size()), _pages.data()); }

void GlyphAtlas::AddPage() {
    _pages.push_back(0);
    glGenTextures(1, &_pages.back());
    Clear(_pages.back());
    _page = _pages.size() - 1;
}

// Empty storage for a page, parameters set (no mipmaps: glyphs are kept
// near the size they are drawn at).
void GlyphAtlas::Clear(GLuint page) const {
    glBindTexture(GL_TEXTURE_2D, page);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    // Zeroed texels make the padding between glyphs fully transparent.
    std::vector<unsigned char> clear(static_cast<std::size_t>(_side) * static_cast<std::size_t>(_side) * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _side, _side, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, float pixelSize) {
    int size = SizeFor(pixelSize);
    // The size fills the upper 32 bits and the code the lower, so each size of a character has its
    // own entry.
    std::uint64_t key = static_cast<std::uint64_t>(size) << 32 | code;
    auto found = _glyphs.find(key);
    // Blank results are stored too, so a space is rendered only once. Rasterise may clear
    // `_glyphs`, but it finishes before emplace inserts. For the same reason a later Find can
    // invalidate the reference returned here.
    if (found == _glyphs.end()) found = _glyphs.emplace(key, Rasterise(code, size)).first;
    return found->second;
}

// Shelves from the top down, page after page.
bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    // A glyph too big for an empty page is refused here; no new page would help it.
    if (width + kPadding > _side || height + kPadding > _side) return false;
    // With a side of 1024 and the shelf at x 990, a glyph 40 wide needs 1031, so it opens a new
    // shelf below the tallest glyph of this one.
    if (_shelfX + width + kPadding > _side) {
        _shelfX = 0;
        _shelfY += _shelfHeight;
        _shelfHeight = 0;
    }
    // Must run before x and y are read, because NextPage moves the shelf position back to the top
    // left corner.
    if (_shelfY + height + kPadding > _side) NextPage();
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + kPadding;
    _shelfHeight = std::max(_shelfHeight, height + kPadding);
    return true;
}

// After a start again the pages are filled anew in turn; none is deleted,
// as this frame's texts may still be drawn from it.
void GlyphAtlas::NextPage() {
    _shelfX = _shelfY = _shelfHeight = 0;
    if (_page + 1 < _pages.size()) {
        Clear(_pages[++_page]);
        return;
    }
    if (_pages.size() < kMaxPages) {
        AddPage();
        Engine::Log::Info("Glyph atlas: page {} of {}×{} opened after {} glyphs", _pages.size(), _side, _side,
                          _glyphs.size());
        return;
    }
    Engine::Log::Warning("Glyph atlas full: {} pages of {}×{} hold {} glyphs; starting it again", _pages.size(), _side,
                         _side, _glyphs.size());
    // The entries point at places about to be overwritten, so they are all forgotten and
    // rasterised again when next asked for.
    _glyphs.clear();
    _page = 0;
    Clear(_pages.front());
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(char32_t code, int size) {
    Glyph glyph;
    glyph.size = size;
    int x = 0, y = 0;
    if (!_font.Render(code, size, _bitmap) || _bitmap.width == 0 || _bitmap.height == 0 ||
        !Reserve(_bitmap.width, _bitmap.height, x, y))
        return glyph;  // nothing to draw, as for a space
    _rgba.resize(_bitmap.coverage.size() * 4);
    for (std::size_t i = 0; i < _bitmap.coverage.size(); ++i) {
        // White with the coverage as alpha, so the colour given at drawing time tints the glyph.
        _rgba[i * 4] = _rgba[i * 4 + 1] = _rgba[i * 4 + 2] = 255;
        _rgba[i * 4 + 3] = _bitmap.coverage[i];
    }
    glBindTexture(GL_TEXTURE_2D, _pages[_page]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, _bitmap.width, _bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, _rgba.data());
    const float texel = 1.0f / static_cast<float>(_side);
    glyph.texture = TextureId(_pages[_page]);
    glyph.uvMin = {static_cast<float>(x) * texel, static_cast<float>(y) * texel};
    glyph.uvMax = {static_cast<float>(x + _bitmap.width) * texel, static_cast<float>(y + _bitmap.height) * texel};
    glyph.left = static_cast<float>(_bitmap.left);
    glyph.top = static_cast<float>(_bitmap.top);
    glyph.width = static_cast<float>(_bitmap.width);
    glyph.height = static_cast<float>(_bitmap.height);
    return glyph;
}

}  // namespace Desktop

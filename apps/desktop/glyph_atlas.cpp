#include "apps/desktop/glyph_atlas.h"

#include "platform/log.h"

#include <array>

namespace Desktop {
namespace {

constexpr std::array kSizes{16, 32, 64};
constexpr int kPadding = 1;  // keeps neighbours out of a glyph's filtering

int SizeFor(float pixelSize) {
    for (int size : kSizes)
        if (pixelSize <= static_cast<float>(size)) return size;
    return kSizes.back();
}

}  // namespace

GlyphAtlas::GlyphAtlas(const Engine::Font& font) : _font(font) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // No mipmaps: glyphs are kept near the size they are drawn at.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    std::vector<unsigned char> clear(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &_texture); }

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, float pixelSize) {
    int size = SizeFor(pixelSize);
    std::uint64_t key = static_cast<std::uint64_t>(size) << 32 | code;
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) found = _glyphs.emplace(key, Rasterise(code, size)).first;
    return found->second;
}

// Shelves from the top down; a full atlas starts over, and the glyphs still
// in use come back as they are drawn.
bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width + kPadding > kSide || height + kPadding > kSide) return false;
    if (_shelfX + width + kPadding > kSide) {
        _shelfX = 0;
        _shelfY += _shelfHeight;
        _shelfHeight = 0;
    }
    if (_shelfY + height + kPadding > kSide) {
        Engine::Log::Warning("Glyph atlas full after {} glyphs; starting it again", _glyphs.size());
        _glyphs.clear();
        _shelfX = _shelfY = _shelfHeight = 0;
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + kPadding;
    _shelfHeight = std::max(_shelfHeight, height + kPadding);
    return true;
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
        _rgba[i * 4] = _rgba[i * 4 + 1] = _rgba[i * 4 + 2] = 255;
        _rgba[i * 4 + 3] = _bitmap.coverage[i];
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, _bitmap.width, _bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, _rgba.data());
    constexpr float kTexel = 1.0f / kSide;
    glyph.uvMin = {static_cast<float>(x) * kTexel, static_cast<float>(y) * kTexel};
    glyph.uvMax = {static_cast<float>(x + _bitmap.width) * kTexel, static_cast<float>(y + _bitmap.height) * kTexel};
    glyph.left = static_cast<float>(_bitmap.left);
    glyph.top = static_cast<float>(_bitmap.top);
    glyph.width = static_cast<float>(_bitmap.width);
    glyph.height = static_cast<float>(_bitmap.height);
    return glyph;
}

}  // namespace Desktop

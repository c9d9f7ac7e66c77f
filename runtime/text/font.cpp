/*
 * Opens scalable fonts through FreeType, measures text in pixels and renders glyphs to coverage
 * bitmaps. Measurements are kept as fractions of the em, so one cached value serves every pixel
 * size. Rendering instead depends on the size set on the face, which Render remembers between
 * calls. The const methods fill these caches and change the face, so a Font shared between threads
 * needs outside locking.
 */
#include "platform/ui/font.h"

#include "platform/log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace Engine {
namespace {

// One FreeType library for the process; faces hold on to it.
FT_Library Library() {
    // The initializer runs once, so a failed start is logged once and not retried; Open tests for
    // the null library.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) Log::Error("FreeType cannot start: no font can be read");
        return made;
    }();
    return library;
}

FT_Face FaceOf(void* face) { return static_cast<FT_Face>(face); }

std::shared_ptr<Font>& GameFont() {
    static std::shared_ptr<Font> font;
    return font;
}

}  // namespace

std::shared_ptr<Font> Font::Open(const std::filesystem::path& file, int faceIndex, std::string& error) {
    FT_Library library = Library();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, file.c_str(), faceIndex, &face) != 0) {
        error = "cannot read face " + std::to_string(faceIndex) + " of " + file.string();
        return nullptr;
    }
    // Bitmap-only fonts have no usable units per em, which is the divisor below. No Font owns the
    // face yet, so it has to be closed by hand here.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        error = file.string() + " is not a scalable font";
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->_file = file;
    font->_face = face;
    font->_unitsPerEm = static_cast<float>(face->units_per_EM);
    // With 2000 units per em, an ascender of 1600 is stored as 0.8 and gives 16 at 20 pixels.
    // FreeType's descender is normally negative, and the sign is kept.
    font->_ascender = static_cast<float>(face->ascender) / font->_unitsPerEm;
    font->_descender = static_cast<float>(face->descender) / font->_unitsPerEm;
    font->_kerned = FT_HAS_KERNING(face);
    return font;
}

Font::~Font() {
    if (_face) FT_Done_Face(FaceOf(_face));
}

const Font* Font::Game() { return GameFont().get(); }

void Font::SetGame(std::shared_ptr<Font> font) { GameFont() = std::move(font); }

// FT_LOAD_NO_SCALE returns font units, so the result does not depend on the size Render last set.
// With 2000 units per em, an advance of 1000 is cached as 0.5 and gives 12 at 24 pixels. A
// character the font lacks is measured as glyph 0; a failed call is cached as 0.
float Font::Advance(char32_t code, float pixelSize) const {
    auto found = _advances.find(code);
    if (found == _advances.end()) {
        FT_Fixed units = 0;
        FT_UInt glyph = FT_Get_Char_Index(FaceOf(_face), code);
        if (FT_Get_Advance(FaceOf(_face), glyph, FT_LOAD_NO_SCALE, &units) != 0) units = 0;
        found = _advances.emplace(code, static_cast<float>(units) / _unitsPerEm).first;
    }
    return found->second * pixelSize;
}

float Font::Kerning(char32_t left, char32_t right, float pixelSize) const {
    if (!_kerned) return 0;
    // The left character fills the high 32 bits, so "AV" and "VA" have separate entries. The cast
    // comes before the shift because shifting a 32-bit value by 32 is undefined.
    const std::uint64_t pair = static_cast<std::uint64_t>(left) << 32 | right;
    auto found = _kerning.find(pair);
    if (found == _kerning.end()) {
        FT_Face face = FaceOf(_face);
        FT_Vector units{0, 0};
        if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                           &units) != 0)
            units.x = 0;
        found = _kerning.emplace(pair, static_cast<float>(units.x) / _unitsPerEm).first;
    }
    return found->second * pixelSize;
}

float Font::Ascender(float pixelSize) const { return _ascender * pixelSize; }
float Font::Descender(float pixelSize) const { return _descender * pixelSize; }

bool Font::HasGlyph(char32_t code) const { return FT_Get_Char_Index(FaceOf(_face), code) != 0; }

bool Font::Render(char32_t code, int pixelSize, GlyphBitmap& out) const {
    FT_Face face = FaceOf(_face);
    if (pixelSize <= 0) return false;
    // Setting the size is skipped when it is unchanged. It is remembered only after success, so a
    // size that failed is tried again.
    if (pixelSize != _renderedSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        _renderedSize = pixelSize;
    }
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    // Rows are packed without padding, while FreeType's rows are pitch bytes apart: at width 5 and
    // pitch 8, row 2 is read from offset 16 and written at 10. A blank such as a space gives an
    // empty bitmap and still returns true.
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row)
        for (int column = 0; column < out.width; ++column)
            out.coverage[static_cast<std::size_t>(row * out.width + column)] =
                bitmap.buffer[row * bitmap.pitch + column];
    return true;
}

}  // namespace Engine

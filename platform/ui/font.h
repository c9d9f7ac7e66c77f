#pragma once
// The game's font: one face, found once per process, that both the UI
// layout (wrapping, best fit) and the desktop renderer measure with, so a
// line that fits in the layout fits on the screen.
//
// A font size is the em size in pixels. Advances are unhinted and scale
// linearly with the size; pairs the font's kerning table lists move closer
// or apart by its value, in measuring and in drawing alike.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// A glyph rasterised at a whole pixel size: coverage rows top down, placed
// `left` pixels right of the pen and with its top `top` pixels above the baseline.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;  // width × height, 0–255
};

class Font {
public:
    // Opens face `faceIndex` of a font file; none (with `error` set) when it cannot.
    static std::shared_ptr<Font> Open(const std::filesystem::path& file, int faceIndex, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The game's font, once LoadGameFont found one; none before or without.
    static const Font* Game();
    // Looks for the game's font and makes it Game(): $ZOMBIE_FONT when set,
    // else through fontconfig WenQuanYi Micro Hei (fonts-wqy-microhei), else
    // any font that covers simplified Chinese. Logs what it chose, or an
    // error when there is none; the search runs once, later calls reuse it.
    static bool LoadGameFont();
    // Sets the game's font directly (none for the built-in estimate); for tests.
    static void SetGame(std::shared_ptr<Font> font);

    const std::filesystem::path& File() const { return _file; }
    float Advance(char32_t code, float pixelSize) const;
    // The pen's shift from `left` to `right` drawn next to it (negative:
    // closer), from the face's kerning table; 0 when it has none.
    float Kerning(char32_t left, char32_t right, float pixelSize) const;
    // Above the baseline (positive) and below it (negative), at a size.
    float Ascender(float pixelSize) const;
    float Descender(float pixelSize) const;
    bool HasGlyph(char32_t code) const;
    // Rasterises a glyph (a missing one as the face's box); false on failure.
    bool Render(char32_t code, int pixelSize, GlyphBitmap& out) const;

private:
    Font() = default;

    std::filesystem::path _file;
    void* _face = nullptr;  // the FreeType face
    float _unitsPerEm = 1000;
    float _ascender = 0.8f, _descender = -0.2f;  // in ems
    mutable std::unordered_map<char32_t, float> _advances;  // in ems, filled as glyphs are measured
    bool _kerned = false;                                    // the face has a kerning table
    mutable std::unordered_map<std::uint64_t, float> _kerning;  // in ems by pair, filled as pairs are measured
    mutable int _renderedSize = 0;
};

}  // namespace Engine

#pragma once
// Text elements and their shadow and outline effects.
//
// Layout measures glyphs with the game's font (platform/ui/font.h), the
// one the renderer draws with, kerning included, so both fit text into a
// box alike. Before a
// font is loaded, or without one, it estimates: a CJK glyph 1 em wide,
// other glyphs 0.55 em. A line is LineSpacing × 1.15 em high. Lines wrap at
// spaces, or between any two CJK glyphs, and at '\n'.

#include "platform/engine/component.h"
#include "platform/ui/graphic.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

namespace TextMetrics {

inline constexpr float kWideGlyphEm = 1.0f;
inline constexpr float kNarrowGlyphEm = 0.55f;
inline constexpr float kLineHeightEm = 1.15f;

// The lines `text` breaks into at `fontSize` within `width` (no wrapping
// when width <= 0).
std::vector<std::string> WrapLines(std::string_view text, float fontSize, float width);
// The width of one line without wrapping.
float LineWidth(std::string_view line, float fontSize);
// The width of one glyph, as LineWidth counts it.
float GlyphWidth(char32_t code, float fontSize);
// The font's kerning from `left` to `right` next to it, as LineWidth counts
// it between two glyphs; 0 at a line's start (left 0) and without a font.
float Kerning(char32_t left, char32_t right, float fontSize);
// Decodes the UTF-8 sequence at `at` (a malformed byte reads as itself) and
// moves `at` past it.
char32_t NextCode(std::string_view text, std::size_t& at);
// The largest size in [minSize, maxSize] at which the wrapped text fits the
// box; minSize when even that overflows.
int BestFitSize(std::string_view text, float width, float height, int minSize, int maxSize, float lineSpacing = 1);

}  // namespace TextMetrics

class Text : public Graphic {
    ZS_COMPONENT(Text)
public:
    int FontSize = 14;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    float LineSpacing = 1;
    bool ResizeTextForBestFit = false;
    int ResizeTextMinSize = 10;
    int ResizeTextMaxSize = 40;

    void Fields(FieldVisitor& v) override;
    const std::string& GetText() const { return _text; }  // UTF-8
    void SetText(std::string text) { _text = std::move(text); }

    // The size best fit picks for the element's own rectangle; kept until
    // the text, the rectangle, a size bound or the font changes.
    int ComputeBestFitSize() const;
    // The size the text is drawn at: the best fit when it is on, else FontSize.
    int FontSizeUsed() const { return ResizeTextForBestFit ? ComputeBestFitSize() : FontSize; }
    // Width and height the text takes unwrapped at FontSize.
    Vec2 PreferredSize() const;

private:
    struct FitInputs {
        float width = -1, height = -1;
        int minSize = 0, maxSize = 0;
        float lineSpacing = 0;
        const void* font = nullptr;
        bool operator==(const FitInputs&) const = default;
    };

    std::string _text;
    mutable FitInputs _fitInputs;
    mutable std::string _fitText;  // the text _fitSize was found for
    mutable int _fitSize = -1;
};

// A copy of the graphic drawn behind it, offset by EffectDistance (canvas
// units, y up). Outline is a Shadow drawn at the four diagonal offsets, so
// asking an object for its shadows lists its outlines too.
class Shadow : public Behaviour {
    ZS_COMPONENT(Shadow)
public:
    Engine::Color EffectColor{0, 0, 0, 0.5f};
    Vec2 EffectDistance{1, -1};
    bool UseGraphicAlpha = true;

    void Fields(FieldVisitor& v) override;
    // The offsets the copies are drawn at: one for a shadow, four for an outline.
    struct EffectOffsets {
        std::array<Vec2, 4> offsets{};
        std::size_t count = 0;
        const Vec2* begin() const { return offsets.data(); }
        const Vec2* end() const { return offsets.data() + count; }
        std::size_t size() const { return count; }
    };
    virtual EffectOffsets Offsets() const { return {{EffectDistance}, 1}; }
};

class Outline : public Shadow {
    ZS_COMPONENT(Outline)
public:
    EffectOffsets Offsets() const override;
};

}  // namespace Engine

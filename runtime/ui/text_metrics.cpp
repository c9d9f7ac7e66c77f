/*
 * Measures UTF-8 text, wraps it to a width and searches for the largest font size that fits a box.
 * Text is split into paragraphs at newlines, each paragraph into tokens, and a LineBuilder packs
 * the tokens into lines. Widths come from the game font with its kerning, or from fixed widths per
 * em when there is none. Wrapping and LineWidth share the same glyph widths and kerning, so their
 * results agree up to rounding.
 */
#include "platform/ui/text.h"

#include "platform/ui/font.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Engine::TextMetrics {
namespace {

struct Glyph {
    std::string_view bytes;
    char32_t code;
};

// Decodes one UTF-8 sequence; a malformed byte reads as itself.
Glyph NextGlyph(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    std::uint8_t lead = byte(at);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is read as a single byte, which keeps the reads
    // below in bounds.
    if (at + length > text.size()) length = 1;
    // The mask keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the mask
    // 0x0F, leaving 2; adding six bits from each following byte gives 0x82, then 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(at + i) & 0x3F);
    return {text.substr(at, length), code};
}

// Sums of glyph widths carry rounding; a line that fits exactly still fits.
constexpr float kSlack = 1e-3f;

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}


// A unit lines break around: a run of narrow non-space glyphs, one wide
// glyph, or one space.
struct Token {
    // Points into the paragraph, so a token must not outlive that text.
    std::string_view text;
    float width;  // kerning within it included
    bool space;
    bool word;  // a narrow run, which may need breaking by glyph
    char32_t first, last;
};

std::vector<Token> Tokenise(std::string_view paragraph, float fontSize) {
    std::vector<Token> tokens;
    for (std::size_t at = 0; at < paragraph.size();) {
        Glyph glyph = NextGlyph(paragraph, at);
        float width = GlyphWidth(glyph.code, fontSize);
        bool space = glyph.code == U' ';
        bool narrow = !space && !IsWide(glyph.code);
        if (narrow && !tokens.empty() && tokens.back().word) {
            Token& run = tokens.back();
            // Widens the view over the next glyph without copying. The offset is only valid
            // because the run's text is itself a view into paragraph.
            run.text = paragraph.substr(run.text.data() - paragraph.data(), run.text.size() + glyph.bytes.size());
            run.width += Kerning(run.last, glyph.code, fontSize) + width;
            run.last = glyph.code;
        } else {
            tokens.push_back({glyph.bytes, width, space, narrow, glyph.code, glyph.code});
        }
        at += glyph.bytes.size();
    }
    return tokens;
}

// Packs the tokens of one paragraph into lines. Spaces are held back in _pending until something
// follows them on the same line, so they are dropped at a break and at the end of the paragraph.
// Finished lines go to the caller's vector, which must outlive the builder.
class LineBuilder {
public:
    LineBuilder(float width, float fontSize, std::vector<std::string>& lines) : _width(width), _fontSize(fontSize), _lines(lines) {}

    void Add(const Token& token) {
        if (token.space) {
            // Spaces before the first glyph of a line are dropped, those opening a paragraph
            // included.
            if (!_line.empty()) {
                _pending += token.text;
                _pendingWidth += Kerning(_tail, token.first, _fontSize) + token.width;
                _tail = token.last;
            }
            return;
        }
        // With a width of 10, a line of 6, a pending space of 1 and a word of 4, the sum 11 is too
        // wide, so the word starts the next line. An empty line is never broken, so a glyph wider
        // than the limit still gets placed.
        if (!_line.empty() && _lineWidth + _pendingWidth + Joint(token) + token.width > _width + kSlack) Break();
        // Comes after the break above, so an overlong word is split from the start of a fresh
        // line.
        if (_line.empty() && token.word && token.width > _width + kSlack && token.text.size() > 1) {
            AddByGlyph(token.text);
            return;
        }
        _line += _pending;
        _line += token.text;
        _lineWidth += _pendingWidth + Joint(token) + token.width;
        _tail = token.last;
        _pending.clear();
        _pendingWidth = 0;
    }

    // Adds a line even if it is empty, so blank paragraphs keep their height.
    void Finish() { _lines.push_back(std::move(_line)); }

private:
    // The kerning between what the line ends with and the token.
    float Joint(const Token& token) const { return Kerning(_tail, token.first, _fontSize); }

    void Break() {
        _lines.push_back(std::exchange(_line, {}));
        _lineWidth = 0;
        // Zero means no glyph to the left, for which Kerning gives 0.
        _tail = 0;
        _pending.clear();
        _pendingWidth = 0;
    }

    void AddByGlyph(std::string_view word) {
        for (std::size_t at = 0; at < word.size();) {
            Glyph glyph = NextGlyph(word, at);
            // The glyphs are passed with word set to false, so Add does not try to split them
            // again.
            Add({glyph.bytes, GlyphWidth(glyph.code, _fontSize), false, false, glyph.code, glyph.code});
            at += glyph.bytes.size();
        }
    }

    float _width, _fontSize;
    std::vector<std::string>& _lines;
    std::string _line, _pending;
    float _lineWidth = 0, _pendingWidth = 0;
    char32_t _tail = 0;  // the last glyph of the line and its pending spaces
};

// Text ending in a newline yields a last empty paragraph, and empty text yields one: "a\n" visits
// "a" and then "".
template <class F>
void ForEachParagraph(std::string_view text, F&& visit) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

float GlyphWidth(char32_t code, float fontSize) {
    if (const Font* font = Font::Game()) return font->Advance(code, fontSize);
    return fontSize * (IsWide(code) ? kWideGlyphEm : kNarrowGlyphEm);
}

float Kerning(char32_t left, char32_t right, float fontSize) {
    const Font* font = Font::Game();
    return font && left ? font->Kerning(left, right, fontSize) : 0;
}

char32_t NextCode(std::string_view text, std::size_t& at) {
    Glyph glyph = NextGlyph(text, at);
    at += glyph.bytes.size();
    return glyph.code;
}

float LineWidth(std::string_view line, float fontSize) {
    float width = 0;
    char32_t previous = 0;
    for (std::size_t at = 0; at < line.size();) {
        Glyph glyph = NextGlyph(line, at);
        width += Kerning(previous, glyph.code, fontSize) + GlyphWidth(glyph.code, fontSize);
        previous = glyph.code;
        at += glyph.bytes.size();
    }
    return width;
}

std::vector<std::string> WrapLines(std::string_view text, float fontSize, float width) {
    std::vector<std::string> lines;
    ForEachParagraph(text, [&](std::string_view paragraph) {
        if (width <= 0) {
            lines.emplace_back(paragraph);
            return;
        }
        LineBuilder builder(width, fontSize, lines);
        for (const Token& token : Tokenise(paragraph, fontSize)) builder.Add(token);
        builder.Finish();
    });
    return lines;
}

// Tries sizes from the largest down and returns the first that fits. The smallest is returned
// untested: limits of 10 and 40 try 40 down to 11, then settle for 10.
int BestFitSize(std::string_view text, float width, float height, int minSize, int maxSize, float lineSpacing) {
    if (minSize > maxSize) std::swap(minSize, maxSize);
    minSize = std::max(minSize, 1);
    for (int size = maxSize; size > minSize; --size) {
        std::vector<std::string> lines = WrapLines(text, static_cast<float>(size), width);
        float needed = static_cast<float>(lines.size()) * size * kLineHeightEm * lineSpacing;
        // Wrapping alone does not ensure this, since a single glyph can be wider than the box.
        bool fitsAcross = std::all_of(lines.begin(), lines.end(), [&](const std::string& line) { return LineWidth(line, size) <= width + kSlack; });
        if (needed <= height + kSlack && fitsAcross) return size;
    }
    return minSize;
}

}  // namespace Engine::TextMetrics

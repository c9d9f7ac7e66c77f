/*
 * Draws single lines of text into an ImGui draw list, as textured quads from the glyph atlas or,
 * without a game font, with ImGui's default font. The pen moves by TextMetrics figures, not by
 * bitmap widths, so that drawn text keeps to the measured layout.
 */
#include "apps/desktop/game_font.h"

#include "platform/ui/text.h"

#include <cfloat>

namespace Desktop {

void GameFont::Load(ImFontAtlas& atlas) {
    _fallback = atlas.AddFontDefault();
    if (Engine::Font::LoadGameFont()) _atlas = std::make_unique<GlyphAtlas>(*Engine::Font::Game());
}

float GameFont::Width(std::string_view line, float size) { return Engine::TextMetrics::LineWidth(line, size); }

void GameFont::DrawLine(ImDrawList& list, std::string_view line, float left, float top, float size, float lineHeight,
                        ImU32 color) {
    const Engine::Font* font = Engine::Font::Game();
    if (!_atlas || !font) {
        list.AddText(_fallback, size, {left, top + (lineHeight - size) * 0.5f}, color, line.data(), line.data() + line.size());
        return;
    }
    float ascender = font->Ascender(size), descender = font->Descender(size);
    // Centres the span from ascender to descender in the line box: with a lineHeight of 30,
    // ascender 16 and descender -4, the baseline lies 5 + 16 = 21 below `top`.
    float baseline = top + (lineHeight - (ascender - descender)) * 0.5f + ascender;
    float pen = left;
    char32_t previous = 0;
    for (std::size_t at = 0; at < line.size();) {
        // NextCode also moves `at` forward, which is what ends the loop.
        char32_t code = Engine::TextMetrics::NextCode(line, at);
        pen += Engine::TextMetrics::Kerning(previous, code, size);
        previous = code;
        const GlyphAtlas::Glyph& glyph = _atlas->Find(code, size);
        if (glyph.width > 0) {
            // The atlas holds a few fixed sizes: a glyph kept at 32 and drawn at 24 is scaled by
            // 0.75.
            float scale = size / static_cast<float>(glyph.size);
            ImVec2 low{pen + glyph.left * scale, baseline - glyph.top * scale};
            ImVec2 high{low.x + glyph.width * scale, low.y + glyph.height * scale};
            list.AddImage(glyph.texture, low, high, glyph.uvMin, glyph.uvMax, color);
        }
        pen += Engine::TextMetrics::GlyphWidth(code, size);  // as the layout measures it
    }
}

}  // namespace Desktop

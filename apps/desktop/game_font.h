#pragma once
// The font of every text on screen: the game's font (platform/ui/font.h),
// whose glyphs the atlas rasterises as texts show them, measured with the
// same advances the UI layout wraps with. Without a game font, ImGui's own
// small font stands in (Chinese then shows as '?').

#include "apps/desktop/glyph_atlas.h"

#include <imgui.h>

#include <memory>
#include <string_view>

namespace Desktop {

class GameFont {
public:
    // Finds the game's font and adds ImGui's own font to its atlas (not yet
    // built), which ImGui needs and which stands in without a game font.
    // Needs the window's GL context, for the glyph atlas.
    void Load(ImFontAtlas& atlas);
    // One line of text, its pen starting at `left` and its line box of
    // `lineHeight` starting at `top` (y down), glyphs centred in it.
    void DrawLine(ImDrawList& list, std::string_view line, float left, float top, float size, float lineHeight,
                  ImU32 color);
    // One line with the top left of its box, one size high, at `topLeft`.
    void DrawText(ImDrawList& list, std::string_view line, ImVec2 topLeft, float size, ImU32 color) {
        DrawLine(list, line, topLeft.x, topLeft.y, size, size, color);
    }
    // The width of a line, as the layout measures it.
    static float Width(std::string_view line, float size);
    const GlyphAtlas* Atlas() const { return _atlas.get(); }

private:
    ImFont* _fallback = nullptr;
    std::unique_ptr<GlyphAtlas> _atlas;
};

}  // namespace Desktop

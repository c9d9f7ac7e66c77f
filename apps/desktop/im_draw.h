#pragma once
// Small drawing helpers over a Dear ImGui draw list, shared by the UI
// model and the immediate-mode GUI painters. Screen points here have the
// origin at the top left, as ImGui has them.

#include "platform/engine/math.h"
#include "platform/geometry.h"
#include "platform/ui/text.h"

#include <imgui.h>

#include <functional>
#include <string_view>

namespace Desktop {
class GameFont;
}

namespace Desktop::ImDraw {

inline ImVec2 ToIm(Engine::Vec2 p) { return {p.x, p.y}; }
ImU32 ToImColor(const Engine::Color& color);

// Text laid out the way the UI model fits it (its wrapping and line height),
// aligned inside a top-left-origin rectangle.
struct TextBlock {
    std::string_view text;
    float fontSize = 14;
    Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
};
void DrawText(ImDrawList& list, GameFont& font, const TextBlock& block, const Engine::Rect& box, ImU32 color);

// Runs `draw`, then moves every vertex it added through `place`: how
// rotated or scaled texts and images are drawn.
void Transformed(ImDrawList& list, const std::function<void()>& draw,
                 const std::function<Engine::Vec2(Engine::Vec2)>& place);

// Textured triangles fanning out from the first point.
void TexturedFan(ImDrawList& list, ImTextureID texture, const std::vector<Engine::Vec2>& points,
                 const std::vector<Engine::Vec2>& uvs, ImU32 color);

}  // namespace Desktop::ImDraw

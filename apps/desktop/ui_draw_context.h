#pragma once
// What the UI painters need to draw into this frame's ImGui draw list.

#include <imgui.h>

namespace Desktop {

class GameFont;
class TextureCache;

struct UiDrawContext {
    ImDrawList& list;
    GameFont& font;
    TextureCache& textures;
    float screenHeight;  // pixels, to turn bottom-left origins into top-left ones
};

// The UI model's canvases, in their draw order.
void DrawUiModel(const UiDrawContext& context);
// This frame's immediate-mode GUI calls, in order.
void DrawGuiList(const UiDrawContext& context);

}  // namespace Desktop

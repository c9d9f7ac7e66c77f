// The immediate-mode GUI's draw list through ImGui. Each call is drawn in
// its own GUI coordinates, then moved through the GUI matrix it recorded,
// so rotated and scaled calls turn with their text.

#include "apps/desktop/im_draw.h"
#include "apps/desktop/texture_cache.h"
#include "apps/desktop/ui_draw_context.h"
#include "platform/gui.h"

namespace Desktop {
namespace {

using Engine::GuiDrawItem;

// Base colours, multiplied by the item's own colour when drawn. A white item shows them unchanged;
// an item with alpha 0.5 gives a box an alpha of 0.55 × 0.5 = 0.275.
const Engine::Color kBoxColor{0, 0, 0, 0.55f};
const Engine::Color kButtonColor{0.22f, 0.22f, 0.24f, 0.9f};
const Engine::Color kButtonHoverColor{0.34f, 0.34f, 0.38f, 0.95f};
const Engine::Color kFrameColor{1, 1, 1, 0.35f};
constexpr float kRounding = 4;

Engine::Color Tinted(Engine::Color a, const Engine::Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void DrawPanel(const UiDrawContext& context, const GuiDrawItem& item, const Engine::Color& fill) {
    ImVec2 min{item.rect.XMin(), item.rect.YMin()}, max{item.rect.XMax(), item.rect.YMax()};
    // The fill goes in before the outline, so the frame stays visible on top of it.
    context.list.AddRectFilled(min, max, ImDraw::ToImColor(Tinted(fill, item.color)), kRounding);
    context.list.AddRect(min, max, ImDraw::ToImColor(Tinted(kFrameColor, item.color)), kRounding);
}

void DrawCaption(const UiDrawContext& context, const GuiDrawItem& item, Engine::TextAnchor alignment) {
    ImDraw::TextBlock block{item.text, static_cast<float>(item.style.FontSize), alignment};
    ImDraw::DrawText(context.list, context.font, block, item.rect, ImDraw::ToImColor(Tinted(item.style.TextColor, item.color)));
}

// Draws the item as if its matrix were the identity; DrawGuiList moves the result afterwards.
// Labels follow their style's alignment, while boxes and buttons fix their own.
void DrawUnplaced(const UiDrawContext& context, const GuiDrawItem& item) {
    switch (item.kind) {
        case GuiDrawItem::Kind::Label: DrawCaption(context, item, item.style.Alignment); break;
        case GuiDrawItem::Kind::Box:
            DrawPanel(context, item, kBoxColor);
            DrawCaption(context, item, Engine::TextAnchor::UpperCenter);
            break;
        case GuiDrawItem::Kind::Button:
            DrawPanel(context, item, item.hover ? kButtonHoverColor : kButtonColor);
            DrawCaption(context, item, Engine::TextAnchor::MiddleCenter);
            break;
        case GuiDrawItem::Kind::Texture: {
            // ImGui takes the texture as an opaque handle, so the GL name is widened to pointer
            // size before the cast.
            auto texture = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(context.textures.Get(item.texture)));
            context.list.AddImage(texture, {item.rect.XMin(), item.rect.YMin()}, {item.rect.XMax(), item.rect.YMax()},
                                  {0, 0}, {1, 1}, ImDraw::ToImColor(item.color));
            break;
        }
    }
}

}  // namespace

// Items are drawn in list order, so a later one covers an earlier one where they overlap.
void DrawGuiList(const UiDrawContext& context) {
    for (const GuiDrawItem& item : Engine::GUI::DrawList()) {
        ImDraw::Transformed(
            context.list, [&] { DrawUnplaced(context, item); },
            [&](Engine::Vec2 p) { return Engine::Vec2(item.matrix * Engine::Vec4(p, 0, 1)); });
    }
}

}  // namespace Desktop

// The UI model's draw list through ImGui. The model counts y up from the
// bottom of the screen; ImGui counts down from the top.

#include "apps/desktop/im_draw.h"
#include "apps/desktop/texture_cache.h"
#include "apps/desktop/ui_draw_context.h"
#include "platform/ui/draw_list.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Desktop {
namespace {

using Engine::UiDrawItem;
using Engine::Vec2;

// Flipping is its own inverse: on a 720 pixel screen y = 100 becomes 620, and 620 becomes 100
// again, so text can use it in both directions.
Vec2 Flip(Vec2 p, float height) { return {p.x, height - p.y}; }

// Turns a bottom-left-origin point about a pivot, counter-clockwise by `degrees`.
Vec2 Turn(Vec2 p, Vec2 pivot, float degrees) {
    // Positive angles run counter-clockwise only while y counts up, so a point has to be turned
    // before it is flipped for ImGui.
    float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    Vec2 d = p - pivot;
    return pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
}

// A point of the element's quad from fractions (u across, v up) of it.
Vec2 OnQuad(const std::array<Vec2, 4>& c, float u, float v) {
    // The corners run bottom left, bottom right, top right, top left. Going along both edges first
    // and then between them keeps the result right on a turned quad.
    Vec2 bottom = c[0] + (c[1] - c[0]) * u;
    Vec2 top = c[3] + (c[2] - c[3]) * u;
    return bottom + (top - bottom) * v;
}

// Radial fills start at FillOrigin (0 bottom, 1 right, 2 top, 3 left) and
// sweep clockwise over fillAmount of the turn.
void DrawRadial(const UiDrawContext& context, const UiDrawItem& item, const std::array<Vec2, 4>& corners,
                ImTextureID texture, ImU32 color) {
    constexpr int kSteps = 64;
    // Origin 2 gives 90 degrees, straight up; origin 0 gives -90, straight down.
    float start = glm::half_pi<float>() * static_cast<float>(item.fillOrigin - 1);
    float sweep = glm::two_pi<float>() * std::clamp(item.fillAmount, 0.0f, 1.0f);
    std::vector<Vec2> points{Flip(OnQuad(corners, 0.5f, 0.5f), context.screenHeight)};
    std::vector<Vec2> uvs{(item.uvMin + item.uvMax) * 0.5f};
    for (int i = 0; i <= kSteps; ++i) {
        // Subtracting makes the sweep clockwise with y up: a quarter fill from the top runs from
        // 90 degrees down to 0 and covers the top right quarter.
        float angle = start - sweep * static_cast<float>(i) / kSteps;
        Vec2 d{std::cos(angle), std::sin(angle)};
        // Dividing by the larger component stretches the unit direction to the square's edge: at
        // 45 degrees (0.707, 0.707) lands on (1, 1), the corner. That component is at least 0.707,
        // so the divisor is never zero.
        Vec2 f = Vec2{0.5f} + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));  // out to the edge
        points.push_back(Flip(OnQuad(corners, f.x, f.y), context.screenHeight));
        // v runs against y here: the top edge (f.y = 1) gets uvMin.y and the bottom edge uvMax.y.
        uvs.push_back({item.uvMin.x + (item.uvMax.x - item.uvMin.x) * f.x, item.uvMax.y + (item.uvMin.y - item.uvMax.y) * f.y});
    }
    ImDraw::TexturedFan(context.list, texture, points, uvs, color);
}

void DrawImage(const UiDrawContext& context, const UiDrawItem& item, Vec2 offset, const Engine::Color& tint) {
    std::array<Vec2, 4> corners = item.corners;
    for (Vec2& corner : corners) corner += offset;
    ImU32 color = ImDraw::ToImColor(tint);
    // The white texture lets an item without a sprite take the same path and come out in its plain
    // tint.
    auto texture = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(
        item.sprite ? context.textures.Get(item.sprite->Texture()) : context.textures.White()));
    if (item.imageType == Engine::ImageType::Filled && item.fillMethod == Engine::FillMethod::Radial360) {
        DrawRadial(context, item, corners, texture, color);
        return;
    }
    auto at = [&](int i) { return ImDraw::ToIm(Flip(corners[static_cast<std::size_t>(i)], context.screenHeight)); };
    context.list.AddImageQuad(texture, at(0), at(1), at(2), at(3), {item.uvMin.x, item.uvMax.y},
                              {item.uvMax.x, item.uvMax.y}, {item.uvMax.x, item.uvMin.y}, {item.uvMin.x, item.uvMin.y},
                              color);
}

void DrawText(const UiDrawContext& context, const UiDrawItem& item, Vec2 offset, const Engine::Color& tint) {
    // The text is laid out in the element's unturned rectangle, then turned with it.
    Vec2 low{1e9f}, high{-1e9f};
    for (const Vec2& corner : item.corners) {
        // Undoing the rotation makes the rectangle upright again, so the smallest and largest
        // coordinates give its true width and height.
        Vec2 unturned = Turn(corner, item.pivot, -item.rotation);
        low = glm::min(low, unturned);
        high = glm::max(high, unturned);
    }
    // The box starts at its top edge: with high.y = 700 on a 720 pixel screen and no offset, it
    // begins 20 pixels down.
    Engine::Rect box{low.x + offset.x, context.screenHeight - high.y - offset.y, high.x - low.x, high.y - low.y};
    ImDraw::TextBlock block{item.text, static_cast<float>(item.fontSize), item.alignment, item.lineSpacing};
    // The pivot moves with the offset, or a turned text's effect copy would swing around the wrong
    // point.
    Vec2 pivot = item.pivot + offset;
    float height = context.screenHeight;
    ImDraw::Transformed(
        context.list, [&] { ImDraw::DrawText(context.list, context.font, block, box, ImDraw::ToImColor(tint)); },
        [&](Vec2 p) { return Flip(Turn(Flip(p, height), pivot, item.rotation), height); });
}

void DrawItem(const UiDrawContext& context, const UiDrawItem& item) {
    if (item.clip) {
        const Engine::Rect& clip = *item.clip;
        // The clip's YMax is its top edge and so becomes the smaller y in ImGui. The final true
        // intersects it with the clip already in force.
        context.list.PushClipRect({clip.XMin(), context.screenHeight - clip.YMax()},
                                  {clip.XMax(), context.screenHeight - clip.YMin()}, true);
    }
    auto draw = item.kind == UiDrawItem::Kind::Text ? &DrawText : &DrawImage;
    // Effects are drawn before the item so that they lie beneath it.
    for (const Engine::UiEffectDraw& effect : item.effects) draw(context, item, effect.offset, effect.color);
    draw(context, item, {0, 0}, item.color);
    if (item.clip) context.list.PopClipRect();
}

}  // namespace

void DrawUiModel(const UiDrawContext& context) {
    for (const Engine::UiCanvasDraw& canvas : Engine::UiModel::DrawList())
        for (const UiDrawItem& item : canvas.items) DrawItem(context, item);
}

}  // namespace Desktop

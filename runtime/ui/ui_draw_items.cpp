/*
 * Turns the laid-out tree of a canvas into a flat list of images and texts with screen corners,
 * colors, clipping and effects. Collect walks the nodes in tree order and has Fill write each
 * visible graphic into the next slot. Within Fill, placement comes first because the font size and
 * effect offsets need its scale. Slots and their storage are reused between calls.
 */
#include "runtime/ui/ui_draw_items.h"

#include "platform/camera.h"
#include "runtime/ui/canvas_space.h"

#include <cmath>

namespace Engine::UiDrawItems {
namespace {

// Crops the local rectangle (and the texture coordinates with it) to the
// filled part of a horizontal or vertical fill.
void ApplyFill(const Image& image, Rect& local, UiDrawItem& item) {
    // Radial fills keep the whole rectangle; the item carries the fill settings with it.
    if (image.Type != ImageType::Filled || image.FillMethod == FillMethod::Radial360) return;
    float fill = image.FillAmount();
    bool fromFar = image.FillOrigin == 1;
    if (image.FillMethod == FillMethod::Horizontal) {
        // The texture range shrinks by the same share as the rectangle, so the picture is cropped,
        // not squeezed. A width of 100 at a fill of 0.25 loses 75: from the near side uv 0 to 1
        // becomes 0 to 0.25, from the far side 0.75 to 1 with x moved by 75.
        float cut = local.width * (1 - fill), uvCut = (item.uvMax.x - item.uvMin.x) * (1 - fill);
        local.width -= cut;
        if (fromFar) {
            local.x += cut;
            item.uvMin.x += uvCut;
        } else {
            item.uvMax.x -= uvCut;
        }
    } else {
        // Texture rows run top down, so the bottom of the rect is uvMax.y.
        float cut = local.height * (1 - fill), uvCut = (item.uvMax.y - item.uvMin.y) * (1 - fill);
        local.height -= cut;
        if (fromFar) {
            local.y += cut;
            item.uvMax.y -= uvCut;
        } else {
            item.uvMin.y += uvCut;
        }
    }
}

// Corners of a local rectangle on the screen: bottom left, bottom right, top right, top left.
std::array<Vec2, 4> Corners(const Canvas& root, const UiTreeNode& node, const Rect& local) {
    const std::array<Vec2, 4> corners{Vec2{local.XMin(), local.YMin()}, Vec2{local.XMax(), local.YMin()},
                                      Vec2{local.XMax(), local.YMax()}, Vec2{local.XMin(), local.YMax()}};
    // Without a camera the canvas-transformed point is taken as the screen point as it stands.
    Camera* camera = root.IsScreenSpace() ? nullptr : root.EventCamera();
    std::array<Vec2, 4> screen{};
    for (std::size_t i = 0; i < 4; ++i) {
        Vec3 point(node.toCanvas * Vec4(corners[i], 0, 1));
        screen[i] = camera ? Vec2(camera->WorldToScreenPoint(point)) : Vec2(point);
    }
    return screen;
}

// Rotation, scale and pivot as the screen sees the element.
void SetPlacement(const std::array<Vec2, 4>& corners, const Rect& full, UiDrawItem& item) {
    Vec2 across = corners[1] - corners[0], up = corners[3] - corners[0];
    item.rotation = glm::degrees(std::atan2(across.y, across.x));
    // The ratio of screen length to local length: an edge 100 long drawn 150 long gives 1.5. A
    // side of zero length gives 1 instead of a division by zero.
    item.scale = {full.width != 0 ? glm::length(across) / std::abs(full.width) : 1,
                  full.height != 0 ? glm::length(up) / std::abs(full.height) : 1};
    // The local origin is the pivot, so a rectangle from -25 with a width of 100 has it at 0.25 of
    // the way across.
    Vec2 pivotFraction{full.width != 0 ? -full.x / full.width : 0.5f, full.height != 0 ? -full.y / full.height : 0.5f};
    item.pivot = corners[0] + across * pivotFraction.x + up * pivotFraction.y;
}

void AddEffects(const UiTree& tree, const UiTreeNode& node, const Graphic& graphic, UiDrawItem& item) {
    for (std::uint32_t i = 0; i < node.shadows.count; ++i) {
        const Shadow& shadow = *tree.ShadowAt(node.shadows.first + i);
        if (!shadow.Enabled()) continue;
        Color color = shadow.EffectColor;
        // Group alpha applies either way, the graphic's own only on request: 0.5 with a graphic
        // alpha of 0.8 and a group alpha of 0.5 gives 0.2.
        color.a *= (shadow.UseGraphicAlpha ? graphic.Color.a : 1) * node.group.alpha;
        for (Vec2 offset : shadow.Offsets()) item.effects.push_back({color, offset * item.scale});
    }
}

void SetImage(const Image& image, Rect& local, UiDrawItem& item) {
    item.kind = UiDrawItem::Kind::Image;
    item.sprite = image.Sprite.Shared();
    if (item.sprite) {
        item.uvMin = item.sprite->UvMin();
        item.uvMax = item.sprite->UvMax();
    }
    item.imageType = image.Type;
    item.fillMethod = image.FillMethod;
    item.fillAmount = image.FillAmount();
    item.fillOrigin = image.FillOrigin;
    // Must follow the uv assignment above, which would otherwise undo the crop.
    ApplyFill(image, local, item);
}

void SetText(const Text& text, UiDrawItem& item) {
    item.kind = UiDrawItem::Kind::Text;
    item.text = text.GetText();  // assigned, so the last frame's storage is reused
    // Scaled by height and rounded to a whole size: 15 at a scale of 1.5 is 22.5 and becomes 23.
    item.fontSize = static_cast<int>(std::lround(text.FontSizeUsed() * item.scale.y));
    item.alignment = text.Alignment;
    item.lineSpacing = text.LineSpacing;
}

// Everything but the storage of the last frame's item goes back to its default.
void Reset(UiDrawItem& item) {
    // Moved out before the assignment, which would otherwise discard the buffers; clear then
    // empties them but keeps their capacity.
    std::string text = std::move(item.text);
    std::vector<UiEffectDraw> effects = std::move(item.effects);
    item = UiDrawItem{};
    text.clear();
    effects.clear();
    item.text = std::move(text);
    item.effects = std::move(effects);
}

bool Fill(const UiTree& tree, const UiTreeNode& node, const UiGraphicEntry& entry, UiDrawItem& item) {
    const Graphic& graphic = *entry.graphic;
    float alpha = graphic.Color.a * node.group.alpha;
    // Rejects before touching the item, so the caller can offer the same slot to the next graphic.
    if (!node.rect || alpha <= 0 || !(entry.image || (entry.text && !entry.text->GetText().empty()))) return false;
    Reset(item);
    item.object = node.object;
    item.color = graphic.Color;
    item.color.a = alpha;
    item.clip = node.clip;
    Rect full = node.localRect, local = full;
    item.corners = Corners(tree.Root(), node, full);
    SetPlacement(item.corners, full, item);
    if (entry.image)
        SetImage(*entry.image, local, item);
    else
        SetText(*entry.text, item);
    // Only a cropped fill changes local. The corners are then redone, while the placement from the
    // full rectangle stays.
    if (local != full) item.corners = Corners(tree.Root(), node, local);
    item.screenRect = Rect::Bounding(item.corners);
    AddEffects(tree, node, graphic, item);
    return true;
}

}  // namespace

void Collect(const UiTree& tree, UiCanvasDraw& draw) {
    const Canvas& canvas = tree.Root();
    draw.canvas = &canvas;
    draw.renderMode = canvas.RenderMode;
    draw.sortingOrder = canvas.SortingOrder;
    draw.scaleFactor = canvas.ScaleFactor;
    std::size_t used = 0;
    for (const UiTreeNode& node : tree.Nodes()) {
        for (std::uint32_t i = 0; i < node.graphics.count; ++i) {
            const UiGraphicEntry& entry = tree.GraphicAt(node.graphics.first + i);
            if (!entry.graphic->Enabled()) continue;
            if (used == draw.items.size()) draw.items.emplace_back();
            // A slot counts as used only once filled, so skipped graphics leave no gaps.
            if (Fill(tree, node, entry, draw.items[used])) ++used;
        }
    }
    // Drops items left from a previous, longer list.
    draw.items.resize(used);
}

}  // namespace Engine::UiDrawItems

#include "platform/ui/draw_list.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "runtime/ui/canvas_space.h"
#include "runtime/ui/ui_system.h"
#include "runtime/ui/ui_walk.h"

#include <cmath>

namespace Engine {
namespace {

// Crops the local rectangle (and the texture coordinates with it) to the
// filled part of a horizontal or vertical fill.
void ApplyFill(const Image& image, Rect& local, UiDrawItem& item) {
    if (image.Type != ImageType::Filled || image.FillMethod == FillMethod::Radial360) return;
    float fill = image.FillAmount();
    bool fromFar = image.FillOrigin == 1;
    if (image.FillMethod == FillMethod::Horizontal) {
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

// Rotation, scale and pivot as the screen sees the element.
void SetPlacement(const RectTransform& rect, const Rect& full, UiDrawItem& item) {
    std::array<Vec2, 4> corners = rect.ScreenCorners();
    Vec2 across = corners[1] - corners[0], up = corners[3] - corners[0];
    item.rotation = glm::degrees(std::atan2(across.y, across.x));
    item.scale = {full.width != 0 ? glm::length(across) / std::abs(full.width) : 1,
                  full.height != 0 ? glm::length(up) / std::abs(full.height) : 1};
    Vec2 pivotFraction{full.width != 0 ? -full.x / full.width : 0.5f, full.height != 0 ? -full.y / full.height : 0.5f};
    item.pivot = corners[0] + across * pivotFraction.x + up * pivotFraction.y;
}

void AddEffects(const GameObject& object, const Graphic& graphic, float groupAlpha, UiDrawItem& item) {
    for (Shadow* shadow : object.GetComponents<Shadow>()) {
        if (!shadow->Enabled()) continue;
        Color color = shadow->EffectColor;
        color.a *= (shadow->UseGraphicAlpha ? graphic.Color.a : 1) * groupAlpha;
        for (Vec2 offset : shadow->Offsets()) item.effects.push_back({color, offset * item.scale});
    }
}

std::optional<UiDrawItem> DrawItemFor(const UiNode& node, const Graphic& graphic) {
    auto* rect = node.object.GetComponent<RectTransform>();
    float alpha = graphic.Color.a * node.group.alpha;
    if (!rect || alpha <= 0) return std::nullopt;
    UiDrawItem item;
    item.object = &node.object;
    item.color = graphic.Color;
    item.color.a = alpha;
    item.clip = node.clip;
    Rect full = rect->Rect(), local = full;
    SetPlacement(*rect, full, item);
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        item.kind = UiDrawItem::Kind::Image;
        item.sprite = image->Sprite.Shared();
        if (item.sprite) {
            item.uvMin = item.sprite->UvMin();
            item.uvMax = item.sprite->UvMax();
        }
        item.imageType = image->Type;
        item.fillMethod = image->FillMethod;
        item.fillAmount = image->FillAmount();
        item.fillOrigin = image->FillOrigin;
        ApplyFill(*image, local, item);
    } else if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        if (text->GetText().empty()) return std::nullopt;
        item.kind = UiDrawItem::Kind::Text;
        item.text = text->GetText();
        item.fontSize = static_cast<int>(std::lround(text->FontSizeUsed() * item.scale.y));
        item.alignment = text->Alignment;
        item.lineSpacing = text->LineSpacing;
    } else {
        return std::nullopt;
    }
    item.corners = CanvasSpace::ScreenCorners(node.object, local);
    item.screenRect = CanvasSpace::Bounds(item.corners);
    AddEffects(node.object, graphic, node.group.alpha, item);
    return item;
}

}  // namespace

void UiModel::Refresh() { UiSystem::Current().Refresh(); }

std::vector<UiCanvasDraw> UiModel::CollectDrawList() {
    UiSystem& ui = UiSystem::Current();
    ui.Refresh();
    std::vector<UiCanvasDraw> canvases;
    for (Canvas* canvas : ui.RootCanvasesInDrawOrder()) {
        UiCanvasDraw draw{canvas, canvas->RenderMode, canvas->SortingOrder, canvas->ScaleFactor, {}};
        WalkCanvas(*canvas, [&](const UiNode& node) {
            for (Graphic* graphic : node.object.GetComponents<Graphic>())
                if (graphic->Enabled())
                    if (auto item = DrawItemFor(node, *graphic)) draw.items.push_back(std::move(*item));
        });
        canvases.push_back(std::move(draw));
    }
    return canvases;
}

}  // namespace Engine

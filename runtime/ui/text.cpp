/*
 * Measures text for layout and supplies the offsets of outline copies. The measuring itself is
 * left to TextMetrics; the best-fit size is remembered with the inputs and text it came from.
 */
#include "platform/ui/text.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/ui/font.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace Engine {

ZS_REGISTER_COMPONENT(Text);
ZS_REGISTER_COMPONENT(Shadow);
ZS_REGISTER_COMPONENT(Outline);

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    VisitField(v, "Text", _text);
    ZS_FIELD(v, FontSize);
    ZS_FIELD(v, Alignment);
    ZS_FIELD(v, LineSpacing);
    ZS_FIELD(v, ResizeTextForBestFit);
    ZS_FIELD(v, ResizeTextMinSize);
    ZS_FIELD(v, ResizeTextMaxSize);
}

// Drawing asks every frame; wrapping at each candidate size is not free.
int Text::ComputeBestFitSize() const {
    RectTransform* rect = GetRectTransform();
    if (!rect) return FontSize;
    Engine::Rect box = rect->Rect();
    // Whatever else BestFitSize depends on must be added here, or a stale size is returned. The
    // font is included because glyph widths come from it.
    FitInputs inputs{box.width, box.height, ResizeTextMinSize, ResizeTextMaxSize, LineSpacing, Font::Game()};
    // A negative _fitSize never counts as a remembered result.
    if (_fitSize >= 0 && inputs == _fitInputs && _fitText == _text) return _fitSize;
    _fitSize = TextMetrics::BestFitSize(_text, box.width, box.height, ResizeTextMinSize, ResizeTextMaxSize, LineSpacing);
    _fitInputs = inputs;
    _fitText = _text;
    return _fitSize;
}

Vec2 Text::PreferredSize() const {
    // A width of 0 turns wrapping off, so only newlines split the text. Empty text still yields
    // one line and so has a height.
    std::vector<std::string> lines = TextMetrics::WrapLines(_text, static_cast<float>(FontSize), 0);
    float width = 0;
    for (const std::string& line : lines) width = std::max(width, TextMetrics::LineWidth(line, static_cast<float>(FontSize)));
    return {width, static_cast<float>(lines.size()) * FontSize * TextMetrics::kLineHeightEm * LineSpacing};
}

void Shadow::Fields(FieldVisitor& v) {
    ZS_FIELD(v, EffectColor);
    ZS_FIELD(v, EffectDistance);
    ZS_FIELD(v, UseGraphicAlpha);
}

Shadow::EffectOffsets Outline::Offsets() const {
    Vec2 d = EffectDistance;
    // One copy towards each diagonal: a distance of (1, -1) gives (1, -1), (1, 1), (-1, -1) and
    // (-1, 1).
    return {{Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}}, 4};
}

}  // namespace Engine

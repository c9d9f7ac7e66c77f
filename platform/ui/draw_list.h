#pragma once
// What the UI looks like this frame, for a renderer that knows nothing of
// layout: canvases in draw order, each with its elements in draw order
// (later items on top). Positions are screen pixels with the origin at the
// bottom left; a renderer with a top-left origin uses (height − y).

#include "platform/engine/math.h"
#include "platform/geometry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A copy of the item drawn behind it (shadow or outline).
struct UiEffectDraw {
    Color color;
    Vec2 offset;  // pixels, y up
};

struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const GameObject* object = nullptr;

    // bottom left, bottom right, top right, top left, as drawn (rotation,
    // scale and a horizontal or vertical fill applied).
    std::array<Vec2, 4> corners{};
    Rect screenRect;       // bounds of the corners
    float rotation = 0;    // degrees, counter-clockwise on screen
    Vec2 pivot{0, 0};      // screen point the element turns about
    Vec2 scale{1, 1};      // pixels per canvas unit along the element's axes
    Color color;           // alpha already multiplied by the canvas groups
    std::optional<Rect> clip;  // screen rectangle to clip to, when masked

    // Images: no sprite means a plain rectangle of the colour. uvMin / uvMax
    // are texture coordinates of the drawn part, (0, 0) at the top left.
    std::shared_ptr<Sprite> sprite;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // radial fills are left to the renderer
    int fillOrigin = 0;

    // Texts, laid out in the unrotated screen rectangle of the element.
    std::string text;
    int fontSize = 0;  // pixels, scale applied, best fit resolved
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;

    std::vector<UiEffectDraw> effects;  // drawn before the item, in order
};

struct UiCanvasDraw {
    const Canvas* canvas = nullptr;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1;
    std::vector<UiDrawItem> items;
};

class UiModel {
public:
    // Lays out what changed, then lists every visible graphic; the list is
    // made again in place at each call, so a renderer reads it once a frame.
    static const std::vector<UiCanvasDraw>& DrawList();
    // A copy of DrawList(), for callers that keep it.
    static std::vector<UiCanvasDraw> CollectDrawList();
    // Lays the whole UI out now (it also lays out what changed by itself
    // during the frame): after changing a layout group's settings directly.
    static void Refresh();
};

}  // namespace Engine

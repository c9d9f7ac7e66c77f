/*
 * Draws the theme's sprites pixel by pixel on first request and hands out the same shared sprite
 * afterwards. The panel uses the distance from a pixel to the rounded edge for both its smooth
 * outline and its rim, and is cached by size. The backdrop has one fixed size and mixes a
 * gradient, a vignette and grain. Callers share the pixels, so changing a returned sprite changes
 * it for its other users.
 */
#include "presentation/ui/theme/theme_sprites.h"

#include "presentation/ui/theme/ui_theme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace Keelwork::UI::Theme {
namespace {

// How far inside a rounded rectangle a pixel centre lies (negative outside).
float InsideDistance(float x, float y, float width, float height, float radius) {
    // Positive only within a corner's strip. With width 100 and radius 10, x = 3 gives 7.
    float qx = std::max(radius - x, x - (width - radius));
    float qy = std::max(radius - y, y - (height - radius));
    // In a corner square the distance is taken to the arc: qx 7 and qy 6 give 10 - 9.22 = 0.78
    // inside. Elsewhere the nearest straight edge counts.
    if (qx > 0 && qy > 0) return radius - std::hypot(qx, qy);
    return std::min({x, y, width - x, height - y});
}

std::shared_ptr<Engine::Sprite> MakeSprite(std::shared_ptr<Engine::Texture2D> texture, const char* name) {
    auto sprite = Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->Width()),
                                                   static_cast<float>(texture->Height())});
    sprite->SetName(name);
    return sprite;
}

// A repeatable grain in 0..1 for the backdrop's dust.
float Grain(int x, int y) {
    // The casts come before the multiplication so that it wraps as unsigned arithmetic; signed
    // overflow would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

}  // namespace

std::shared_ptr<Engine::Sprite> RoundedPanelSprite(int width, int height) {
    // Clamped before the lookup, so requests for 5 × 3 and 8 × 8 share one entry.
    width = std::max(width, 8);
    height = std::max(height, 8);
    static std::map<std::pair<int, int>, std::shared_ptr<Engine::Sprite>> made;
    // A new size inserts an empty pointer, and the reference lets the finished sprite be stored in
    // that entry below.
    auto& sprite = made[{width, height}];
    if (sprite) return sprite;

    auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::Color{0, 0, 0, 0});
    // Limited to half the shorter side so that opposite corners cannot overlap: a height of 8
    // allows at most 4.
    float radius = std::min(UiTheme::CornerRadius, 0.5f * static_cast<float>(std::min(width, height)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float inside = InsideDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                          static_cast<float>(width), static_cast<float>(height), radius);
            // Fades the edge over one pixel: -0.5 gives 0, 0 gives half and 0.5 gives full
            // opacity.
            float alpha = std::clamp(inside + 0.5f, 0.0f, 1.0f);
            if (alpha <= 0) continue;
            // The rim shows the tint at full strength; the face is shaded lighter at the top.
            float shade = 0.92f - 0.14f * static_cast<float>(y) / static_cast<float>(height);
            // The shade runs from 0.92 in the first row towards 0.78; at half height it is 0.85.
            float value = inside < UiTheme::BorderWidth ? 1.0f : shade;
            texture->SetPixel(x, y, {value, value, value, alpha});
        }
    sprite = MakeSprite(texture, "Theme/RoundedPanel");
    return sprite;
}

std::shared_ptr<Engine::Sprite> BackdropSprite() {
    static std::shared_ptr<Engine::Sprite> sprite;
    if (sprite) return sprite;
    constexpr int kWidth = 320, kHeight = 180;
    auto texture = std::make_shared<Engine::Texture2D>(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float t = static_cast<float>(y) / (kHeight - 1);
            float dx = (static_cast<float>(x) / (kWidth - 1) - 0.5f) * 2, dy = (t - 0.45f) * 2;
            // Brightness is full at the centre, slightly above the middle, and falls to 0.65 in
            // the bottom corners, where the sum 0.5 + 0.605 is capped at 1.
            float vignette = 1 - 0.35f * std::min(1.0f, dx * dx * 0.5f + dy * dy * 0.5f);
            float dust = 0.94f + 0.06f * Grain(x, y);
            auto mix = [&](float top, float bottom) { return (top + (bottom - top) * t) * vignette * dust; };
            texture->SetPixel(x, y, {mix(UiTheme::BackdropTop.r, UiTheme::BackdropBottom.r),
                                     mix(UiTheme::BackdropTop.g, UiTheme::BackdropBottom.g),
                                     mix(UiTheme::BackdropTop.b, UiTheme::BackdropBottom.b), 1});
        }
    sprite = MakeSprite(texture, "Theme/Backdrop");
    return sprite;
}

}  // namespace Keelwork::UI::Theme

/*
 * Converts colours to hue, saturation and value and back without branching on the six hue sectors.
 * LerpHSV blends in that form and returns an ordinary colour.
 */
#include "shell/display/color_hsv.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Keelwork::Display {
namespace {

// Keeps the divisions finite for greys, whose chroma is 0, and for black, whose value is 0.
constexpr float kEpsilon = 1e-10f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The fully saturated colour of a hue: 1/3 gives (0, 1, 0), green.
Engine::Vec3 HueToRGB(float hue) {
    return {Clamp01(std::abs(6 * hue - 3) - 1), Clamp01(2 - std::abs(6 * hue - 2)), Clamp01(2 - std::abs(6 * hue - 4))};
}

}  // namespace

Engine::Vec3 ColorExtension::RGBtoHCV(const Engine::Color& color) {
    const Engine::Vec4 p = color.g < color.b ? Engine::Vec4{color.b, color.g, -1.0f, 2.0f / 3.0f}
                                             : Engine::Vec4{color.g, color.b, 0.0f, -1.0f / 3.0f};
    // Now x is the largest channel, and z the hue offset that goes with it.
    const Engine::Vec4 q = color.r < p.x ? Engine::Vec4{p.x, p.y, p.w, color.r} : Engine::Vec4{color.r, p.y, p.z, p.x};
    const float chroma = q.x - std::min(q.w, q.y);
    const float hue = std::abs((q.w - q.y) / (6 * chroma + kEpsilon) + q.z);
    return {hue, chroma, q.x};
}

ColorHSV ColorExtension::ToHSV(const Engine::Color& color) { return ColorHSV(color); }

ColorHSV::ColorHSV(const Engine::Color& color) {
    const Engine::Vec3 hcv = ColorExtension::RGBtoHCV(color);
    h = hcv.x;
    s = hcv.y / (hcv.z + kEpsilon);
    v = hcv.z;
    a = color.a;
}

Engine::Color ColorHSV::ToRGB() const {
    // Saturation pulls the pure hue towards white, then value darkens it.
    const Engine::Vec3 rgb = ((HueToRGB(h) - 1.0f) * s + 1.0f) * v;
    return {rgb.x, rgb.y, rgb.z, a};
}

Engine::Color ColorHelper::LerpHSV(const ColorHSV& a, const ColorHSV& b, float t) {
    float low = a.h, high = b.h;
    float d = b.h - a.h;
    if (a.h > b.h) {
        std::swap(low, high);
        d = -d;
        t = 1 - t;
    }
    // Across the wrap, low goes up a turn: 0.9 to 0.1 at a quarter swaps to t = 0.75, and 1.1 -
    // 0.75 * 0.2 = 0.95.
    const float hue = d > 0.5f ? std::fmod((low + 1) + t * (high - (low + 1)), 1.0f) : low + t * d;
    // With the hues swapped, t runs from b to a: the other channels follow
    // the same t from the same end, so they blend from b's side too.
    const ColorHSV& from = a.h > b.h ? b : a;
    const ColorHSV& to = a.h > b.h ? a : b;
    return ColorHSV(hue, from.s + (to.s - from.s) * t, from.v + (to.v - from.v) * t, from.a + (to.a - from.a) * t).ToRGB();
}

}  // namespace Keelwork::Display

#pragma once
// Colours as hue, saturation and value, for blends that should travel round
// the colour wheel (a health bar from green through yellow to red) rather
// than through grey.

#include "platform/engine/math.h"

namespace Keelwork::Display {

struct ColorHSV {
    float h = 0, s = 0, v = 0, a = 1;  // each 0..1

    ColorHSV() = default;
    ColorHSV(float hue, float saturation, float value, float alpha) : h(hue), s(saturation), v(value), a(alpha) {}
    explicit ColorHSV(const Engine::Color& color);

    Engine::Color ToRGB() const;
};

class ColorExtension {
public:
    // Hue, chroma and value.
    static Engine::Vec3 RGBtoHCV(const Engine::Color& color);
    static ColorHSV ToHSV(const Engine::Color& color);
};

class ColorHelper {
public:
    // Blends a to b the short way round the hue circle (0.9 to 0.1 passes
    // through red at 0, not through cyan).
    static Engine::Color LerpHSV(const ColorHSV& a, const ColorHSV& b, float t);
};

}  // namespace Keelwork::Display

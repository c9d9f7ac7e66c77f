// Renders texture recipes: per pixel, each layer's mask blends its colour
// over the colour so far. Noise wraps at the texture's edges (whole noise
// cells across it), so every recipe tiles.

#include "platform/render/texture_recipe.h"

#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>

namespace Engine::TextureRecipes {
namespace {

// Wrapping perlin noise, -1..1 roughly, summed over octaves.
float Fractal(const Layer& layer, float u, float v, float z, unsigned char seed, bool ridged) {
    float sum = 0, weight = 0, amplitude = 1;
    int cells = std::max(1, static_cast<int>(std::lround(layer.scale)));
    for (int octave = 0; octave < layer.octaves; ++octave) {
        float n = stb_perlin_noise3_wrap_nonpow2(u * static_cast<float>(cells), v * static_cast<float>(cells),
                                                 z, cells, cells, 0, static_cast<unsigned char>(seed + octave));
        if (ridged) n = 1.0f - 2.0f * std::abs(n);
        sum += n * amplitude;
        weight += amplitude;
        amplitude *= layer.gain;
        cells *= 2;
    }
    return weight > 0 ? sum / weight : 0;
}

// A repeatable value 0..1 for a cell of a pattern.
float CellValue(int column, int row, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(column) * 0x8DA6B343u ^ static_cast<std::uint32_t>(row) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

float Fraction(float x) { return x - std::floor(x); }

// Bricks and tiles: rows of cells, every other row of bricks shifted by half
// a cell. The mask is the mortar, or a value per cell for the -cells kinds.
float Cells(const Layer& layer, float u, float v, bool shifted, bool perCell, std::uint32_t seed) {
    const float y = v * static_cast<float>(layer.rows);
    const int row = static_cast<int>(std::floor(y));
    const float x = u * static_cast<float>(layer.columns) + (shifted && (row & 1) ? 0.5f : 0.0f);
    const int column = static_cast<int>(std::floor(x)) % layer.columns;
    if (perCell) return CellValue(column, row % layer.rows, seed);
    // Mortar as wide across a cell as down it, whatever the cell's shape.
    const float aspect = static_cast<float>(layer.rows) / static_cast<float>(layer.columns);
    const float fx = Fraction(x), fy = Fraction(y);
    const float across = std::min(fx, 1 - fx) * aspect, down = std::min(fy, 1 - fy);
    return std::min(across, down) < layer.line * 0.5f ? 1.0f : 0.0f;
}

float MaskAt(const Layer& layer, float u, float v, float z, std::uint32_t seed) {
    const auto noiseSeed = static_cast<unsigned char>(seed);
    if (layer.jitter > 0 && layer.mask != Mask::Noise && layer.mask != Mask::Ridges) {
        Layer wobble = layer;
        wobble.scale = 4;
        wobble.octaves = 2;
        u = Fraction(u + layer.jitter * 0.05f * Fractal(wobble, u, v, z + 11, noiseSeed, false));
        v = Fraction(v + layer.jitter * 0.05f * Fractal(wobble, u, v, z + 23, noiseSeed, false));
    }
    switch (layer.mask) {
        case Mask::Noise: return 0.5f + 0.5f * Fractal(layer, u, v, z, noiseSeed, false);
        case Mask::Ridges: return 0.5f + 0.5f * Fractal(layer, u, v, z, noiseSeed, true);
        case Mask::Bricks: return Cells(layer, u, v, true, false, seed);
        case Mask::BrickCells: return Cells(layer, u, v, true, true, seed);
        case Mask::Tiles: return Cells(layer, u, v, false, false, seed);
        case Mask::TileCells: return Cells(layer, u, v, false, true, seed);
        case Mask::Stripes: {
            const float across = (layer.vertical ? u : v) * static_cast<float>(layer.rows);
            return Fraction(across) < layer.line ? 1.0f : 0.0f;
        }
        case Mask::Gradient: return v;
    }
    return 0;
}

float Threshold(const Layer& layer, float mask) {
    if (layer.thresholdLow <= 0 && layer.thresholdHigh >= 1) return mask;
    if (layer.thresholdHigh <= layer.thresholdLow) return mask >= layer.thresholdLow ? 1.0f : 0.0f;
    const float t = std::clamp((mask - layer.thresholdLow) / (layer.thresholdHigh - layer.thresholdLow), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Color BlendOver(const Color& below, const Layer& layer, float weight) {
    auto channel = [&](float under, float over) {
        switch (layer.mode) {
            case Blend::Mix: return under + (over - under) * weight;
            case Blend::Multiply: return under * (1 + (over - 1) * weight);
            case Blend::Add: return under + over * weight;
        }
        return under;
    };
    return {std::clamp(channel(below.r, layer.color.r), 0.0f, 1.0f), std::clamp(channel(below.g, layer.color.g), 0.0f, 1.0f),
            std::clamp(channel(below.b, layer.color.b), 0.0f, 1.0f), 1};
}

}  // namespace

std::shared_ptr<Texture2D> MakeTexture(const Recipe& recipe, std::uint32_t variant) {
    auto texture = std::make_shared<Texture2D>(recipe.width, recipe.height, recipe.base);
    const std::uint32_t seed = recipe.seed + variant * 7919u;
    // The variant also moves along the noise's third axis, away from the
    // original's plane, so variants differ everywhere and not just in seed.
    const float z = static_cast<float>(variant) * 3.7f + 0.5f;
    for (int y = 0; y < recipe.height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(recipe.height);
        for (int x = 0; x < recipe.width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(recipe.width);
            Color color = recipe.base;
            std::uint32_t layerSeed = seed;
            for (const Layer& layer : recipe.layers) {
                const float weight = Threshold(layer, MaskAt(layer, u, v, z, layerSeed++)) * layer.amount;
                color = BlendOver(color, layer, weight);
            }
            texture->SetPixel(x, y, color);
        }
    }
    return texture;
}

}  // namespace Engine::TextureRecipes

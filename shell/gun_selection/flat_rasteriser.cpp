/*
 * Turns a list of coloured primitive shapes into a small picture by projecting them flat along the
 * X axis. Draw measures all parts, picks one scale and offset for them, and sends each lit
 * triangle to Triangle, which keeps the nearest surface per cell in a depth buffer. Outline then
 * darkens the silhouette, and Pixels averages the enlarged drawing down to bytes. Draw has to come
 * before Pixels, and the colour buffer's alpha of 0 is what marks a cell as undrawn throughout.
 */
#include "shell/gun_selection/flat_rasteriser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kSupersample = 2;
constexpr float kMargin = 0.08f;  // of each side, left free
const Engine::Vec3 kLight = glm::normalize(Engine::Vec3(0.8f, 0.6f, 0.2f));
// The share of light that a face turned away from kLight still gets. A dot product of 0.5 gives
// 0.38 + 0.62 * 0.5 = 0.69 of the part's colour.
constexpr float kAmbient = 0.38f;

Engine::Vec3 Apply(const Engine::Mat4& m, const Engine::Vec3& v) { return Engine::Vec3(m * Engine::Vec4(v, 1)); }

// Starts inside out, so the first vertex replaces both corners.
struct Bounds {
    Engine::Vec2 min{std::numeric_limits<float>::max()};
    Engine::Vec2 max{std::numeric_limits<float>::lowest()};
};

// The side view's extent: z across, y up.
Bounds SideBounds(const std::vector<FlatRasteriser::Part>& parts) {
    Bounds b;
    for (const auto& part : parts)
        for (const Engine::Vec3& v : Engine::Mesh::SharedPrimitive(part.Shape).Vertices()) {
            const Engine::Vec3 p = Apply(part.Transform, v);
            b.min = glm::min(b.min, Engine::Vec2(p.z, p.y));
            b.max = glm::max(b.max, Engine::Vec2(p.z, p.y));
        }
    return b;
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from a
// to b the point lies. For (0,0), (4,0) and (0,3) it is 12.
float Edge(const Engine::Vec2& a, const Engine::Vec2& b, const Engine::Vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

// Sizes below 1 are raised to 1, so the buffers are never empty. Depth starts at the lowest float,
// so the first surface on a cell wins. Only this constructor clears the buffers; a second Draw
// adds to what is there.
FlatRasteriser::FlatRasteriser(int width, int height)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _w(_width * kSupersample),
      _h(_height * kSupersample),
      _colour(static_cast<std::size_t>(_w * _h), Engine::Color{0, 0, 0, 0}),
      _depth(static_cast<std::size_t>(_w * _h), std::numeric_limits<float>::lowest()) {}

void FlatRasteriser::Draw(const std::vector<Part>& parts) {
    const Bounds bounds = SideBounds(parts);
    // The lower limit keeps the division below from hitting zero when the parts have no extent on
    // an axis.
    const Engine::Vec2 size = glm::max(bounds.max - bounds.min, Engine::Vec2(1e-4f));
    // The tighter side decides, which keeps the proportions. For a 100 by 50 picture the drawing
    // is 200 by 100, with 168 by 84 usable; parts 2 wide and 0.5 high allow 84 and 168, so the
    // scale is 84 and the offset (16, 29).
    const float scale = std::min(_w * (1 - 2 * kMargin) / size.x, _h * (1 - 2 * kMargin) / size.y);
    const Engine::Vec2 offset = (Engine::Vec2(_w, _h) - size * scale) * 0.5f;
    // Y is flipped because rows run downwards. The X coordinate becomes the depth, and larger
    // means nearer to the viewer.
    auto project = [&](const Engine::Vec3& p) {
        return Vertex{{offset.x + (p.z - bounds.min.x) * scale, offset.y + (bounds.max.y - p.y) * scale}, p.x};
    };
    for (const auto& part : parts) {
        const Engine::Mesh& mesh = Engine::Mesh::SharedPrimitive(part.Shape);
        const auto& vertices = mesh.Vertices();
        const auto& triangles = mesh.Triangles();
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Engine::Vec3 a = Apply(part.Transform, vertices[static_cast<std::size_t>(triangles[i])]);
            const Engine::Vec3 b = Apply(part.Transform, vertices[static_cast<std::size_t>(triangles[i + 1])]);
            const Engine::Vec3 c = Apply(part.Transform, vertices[static_cast<std::size_t>(triangles[i + 2])]);
            Engine::Vec3 normal = glm::cross(b - a, c - a);
            // A triangle without area has no direction to normalise.
            if (glm::length(normal) < 1e-12f) continue;
            normal = glm::normalize(normal);
            // Turning the normal to the viewer makes the shading independent of winding order and
            // mirrored transforms. Back faces are not dropped; the depth test hides them.
            if (normal.x < 0) normal = -normal;  // the face as the viewer sees it
            const float light = kAmbient + (1 - kAmbient) * std::max(0.0f, glm::dot(normal, kLight));
            const Engine::Color shade{part.Color.r * light, part.Color.g * light, part.Color.b * light, 1};
            Triangle(project(a), project(b), project(c), shade);
        }
    }
    // Done once after all parts, so the rim follows the whole silhouette and not the seams between
    // parts.
    Outline();
}

// Dividing by the signed area makes the three weights positive inside the triangle for either
// winding. For (0,0), (4,0), (0,4) and the point (0.5,0.5) the area value is 16 and the weights
// are 0.75, 0.125 and 0.125.
void FlatRasteriser::Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Engine::Color& shade) {
    const float area = Edge(a.screen, b.screen, c.screen);
    if (std::abs(area) < 1e-6f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.screen.x, b.screen.x, c.screen.x}))));
    const int x1 = std::min(_w - 1, static_cast<int>(std::ceil(std::max({a.screen.x, b.screen.x, c.screen.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.screen.y, b.screen.y, c.screen.y}))));
    const int y1 = std::min(_h - 1, static_cast<int>(std::ceil(std::max({a.screen.y, b.screen.y, c.screen.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Engine::Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float wa = Edge(b.screen, c.screen, p) / area;
            const float wb = Edge(c.screen, a.screen, p) / area;
            const float wc = 1 - wa - wb;
            // A weight of exactly 0 counts as inside, so no gap opens along an edge that two
            // triangles share.
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const float depth = wa * a.depth + wb * b.depth + wc * c.depth;
            const std::size_t at = static_cast<std::size_t>(y * _w + x);
            // At equal depth the surface drawn first stays.
            if (depth <= _depth[at]) continue;
            _depth[at] = depth;
            _colour[at] = shade;
        }
}

// A dark rim where the gun meets the background, so it reads on any panel.
void FlatRasteriser::Outline() {
    const std::vector<Engine::Color> drawn = _colour;
    // Cells beyond the border count as empty, so a shape that touches the edge gets its rim there
    // too.
    auto empty = [&](int x, int y) {
        return x < 0 || y < 0 || x >= _w || y >= _h || drawn[static_cast<std::size_t>(y * _w + x)].a == 0;
    };
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            if (empty(x, y)) continue;
            if (empty(x - 1, y) || empty(x + 1, y) || empty(x, y - 1) || empty(x, y + 1))
                _colour[static_cast<std::size_t>(y * _w + x)] = Engine::Color{0.06f, 0.06f, 0.07f, 1};
        }
}

// Colours are weighted by alpha so that empty cells do not darken the edges. Three cells with red
// 0.8 and one empty cell sum to 2.4 red and 3 alpha: red is 2.4 / 3 = 0.8, stored as 204, and
// alpha is 0.75, stored as 191.
std::vector<std::uint8_t> FlatRasteriser::Pixels() const {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(_width * _height * 4));
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Engine::Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const Engine::Color& c =
                        _colour[static_cast<std::size_t>((y * kSupersample + sy) * _w + x * kSupersample + sx)];
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            const float alpha = sum.a / (kSupersample * kSupersample);
            // A block with nothing drawn has alpha 0, and the division is avoided.
            const float unpremultiply = sum.a > 0 ? 1 / sum.a : 0;
            const std::size_t at = static_cast<std::size_t>((y * _width + x) * 4);
            auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            rgba[at] = byte(sum.r * unpremultiply);
            rgba[at + 1] = byte(sum.g * unpremultiply);
            rgba[at + 2] = byte(sum.b * unpremultiply);
            rgba[at + 3] = byte(alpha);
        }
    return rgba;
}

#pragma once
// A small software renderer for pictures made at start: primitive shapes,
// each with a transform and a colour, seen from the side (+X towards the
// viewer, +Z to the right, +Y up) with one flat light, drawn into RGBA
// pixels fitted to the picture with a margin. It needs no GL context, so the
// simulator makes the same pictures as the desktop game.

#include "platform/engine/math.h"
#include "platform/render/mesh.h"

#include <cstdint>
#include <vector>

class FlatRasteriser {
public:
    struct Part {
        Engine::PrimitiveShape Shape = Engine::PrimitiveShape::Cube;
        Engine::Mat4 Transform{1.0f};
        Engine::Color Color;
    };

    FlatRasteriser(int width, int height);

    // Draws the parts scaled to fit the picture, keeping their proportions.
    void Draw(const std::vector<Part>& parts);
    // RGBA, rows from the top; transparent where nothing was drawn. Edges
    // are smoothed by drawing at twice the size and averaging.
    std::vector<std::uint8_t> Pixels() const;

private:
    struct Vertex {
        Engine::Vec2 screen;
        float depth;
    };
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Engine::Color& shade);
    void Outline();

    int _width, _height;  // the picture
    int _w, _h;           // the drawing, twice as large
    std::vector<Engine::Color> _colour;
    std::vector<float> _depth;
};

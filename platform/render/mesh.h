#pragma once
// Triangle geometry: vertices with optional colours and texture coordinates,
// and three vertex indices per triangle. Each change takes a new version
// number, unique across all meshes, so a renderer knows when to upload again.

#include "platform/engine/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// The built-in shapes, in the order scene files number them (enumerations
// travel as ints): Cube 0, Sphere 1, Capsule 2, Cylinder 3, Plane 4, Quad 5.
//   Cube      1 × 1 × 1, centred, 24 vertices (four per face)
//   Sphere    diameter 1, centred
//   Capsule   diameter 1, height 2 along Y, centred
//   Cylinder  diameter 1, height 2 along Y, centred
//   Plane     10 × 10 in XZ, facing up
//   Quad      1 × 1 in XY, facing −Z, 4 vertices
enum class PrimitiveShape { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class Mesh {
public:
    Mesh();

    // A fresh copy of a built-in shape.
    static std::shared_ptr<Mesh> Primitive(PrimitiveShape shape);
    // The one unedited copy every renderer of the shape draws with.
    static const Mesh& SharedPrimitive(PrimitiveShape shape);

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    // Triangles that point past the new vertices are dropped (logged).
    void SetVertices(std::vector<Vec3> vertices);
    // One per vertex; any other count is drawn as white (logged).
    const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(std::vector<Color> colors);
    // One per vertex; any other count is drawn as (0, 0) (logged).
    const std::vector<Vec2>& Uv() const { return _uv; }
    void SetUv(std::vector<Vec2> uv);
    const std::vector<int>& Triangles() const { return _triangles; }
    // Refused (logged, the old list stays) unless it holds whole triangles
    // whose indices all name a vertex.
    void SetTriangles(std::vector<int> triangles);
    void Clear();

    std::uint64_t Version() const { return _version; }
    bool HasColors() const { return _colors.size() == _vertices.size() && !_colors.empty(); }
    bool HasUv() const { return _uv.size() == _vertices.size() && !_uv.empty(); }

private:
    void Touch();

    std::vector<Vec3> _vertices;
    std::vector<Color> _colors;
    std::vector<Vec2> _uv;
    std::vector<int> _triangles;
    std::uint64_t _version = 0;
};

}  // namespace Engine

/*
 * Keeps a mesh's vertices, colours, texture coordinates and triangles in step while each list is
 * replaced on its own. Triangle indices are checked against the vertices whichever of the two is
 * set, so the vertices must go in before the triangles that use them. Each accepted change takes a
 * new version number, so a stored version shows whether the data has changed since.
 */
#include "platform/render/mesh.h"

#include "platform/log.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

// One atomic counter serves all meshes, so no two calls return the same number, even from
// different threads.
std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// An empty list fits even zero vertices; with 4 vertices, index 3 passes and 4 fails.
bool IndicesFit(const std::vector<int>& triangles, std::size_t vertexCount) {
    return std::all_of(triangles.begin(), triangles.end(),
                       [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < vertexCount; });
}

}  // namespace

Mesh::Mesh() : _version(NextVersion()) {}

void Mesh::Touch() { _version = NextVersion(); }

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    if (!IndicesFit(_triangles, _vertices.size())) {
        Log::Error("Mesh: {} vertices are too few for its triangles; the triangles are dropped", _vertices.size());
        _triangles.clear();
    }
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != _vertices.size())
        Log::Error("Mesh: {} colours for {} vertices; it is drawn white", colors.size(), _vertices.size());
    _colors = std::move(colors);
    Touch();
}

void Mesh::SetUv(std::vector<Vec2> uv) {
    if (!uv.empty() && uv.size() != _vertices.size())
        Log::Error("Mesh: {} texture coordinates for {} vertices; they are ignored", uv.size(), _vertices.size());
    _uv = std::move(uv);
    Touch();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    // Both checks come before the move, so a rejected list leaves the old triangles and version
    // untouched.
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh: a triangle list needs three indices per triangle, got {}; it is ignored", triangles.size());
        return;
    }
    if (!IndicesFit(triangles, _vertices.size())) {
        Log::Error("Mesh: a triangle index is outside the {} vertices; the list is ignored", _vertices.size());
        return;
    }
    _triangles = std::move(triangles);
    Touch();
}

void Mesh::Clear() {
    _vertices.clear();
    _colors.clear();
    _uv.clear();
    _triangles.clear();
    Touch();
}

}  // namespace Engine

/*
 * Turns meshes into flat-shaded vertex buffers and keeps them while they are being drawn. Get
 * looks a mesh up by its version and on a miss has FlatTriangles expand it and Upload send it to
 * OpenGL. Get also stamps the entry with the current frame, and EndFrame, called once per frame,
 * compares those stamps with _frame to free stale entries. Uploading and freeing both need the GL
 * context current, the destructor included.
 */
#include "apps/desktop/gpu_mesh_cache.h"

#include "platform/render/mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace Desktop {
namespace {

// A mesh last drawn in frame 10 survives the end of frame 13 (13 - 10 is not above 3) and is freed
// at the end of frame 14.
constexpr long kFramesKept = 3;

struct Vertex {
    float position[3];
    float color[4];
    float uv[2];
    float normal[3];
};

// Colours and UVs are read at the position's index, so when present they must be as long as the
// vertex list.
Vertex MakeVertex(const Engine::Mesh& mesh, std::size_t i, Engine::Vec3 normal) {
    const Engine::Vec3& p = mesh.Vertices()[i];
    Engine::Color c = mesh.HasColors() ? mesh.Colors()[i] : Engine::Color{};
    Engine::Vec2 uv = mesh.HasUv() ? mesh.Uv()[i] : Engine::Vec2{0, 0};
    return {{p.x, p.y, p.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}, {normal.x, normal.y, normal.z}};
}

// Triangles naming a vertex the mesh lacks are left out rather than read past its end.
std::vector<Vertex> FlatTriangles(const Engine::Mesh& mesh) {
    const auto& positions = mesh.Vertices();
    const std::vector<int>& indices = mesh.Triangles();
    std::vector<Vertex> vertices;
    vertices.reserve(indices.size());
    // Testing t + 2 drops an incomplete last triangle: of 7 indices, two triangles are read and
    // the seventh is ignored.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        auto a = static_cast<std::size_t>(indices[t]), b = static_cast<std::size_t>(indices[t + 1]),
             c = static_cast<std::size_t>(indices[t + 2]);
        if (indices[t] < 0 || indices[t + 1] < 0 || indices[t + 2] < 0 || std::max({a, b, c}) >= positions.size()) continue;
        Engine::Vec3 normal = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // A triangle without area has a zero cross product, which cannot be normalised, so it
        // takes the up vector.
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Engine::Math::Up;
        for (std::size_t i : {a, b, c}) vertices.push_back(MakeVertex(mesh, i, normal));
    }
    return vertices;
}

void Attribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

GpuMesh Upload(const Engine::Mesh& mesh) {
    GpuMesh gpu;
    std::vector<Vertex> vertices = FlatTriangles(mesh);
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The attribute numbers and sizes must agree with the inputs of the shader that draws the
    // mesh.
    Attribute(0, 3, offsetof(Vertex, position));
    Attribute(1, 4, offsetof(Vertex, color));
    Attribute(2, 2, offsetof(Vertex, uv));
    Attribute(3, 3, offsetof(Vertex, normal));
    glBindVertexArray(0);
    gpu.vertexCount = static_cast<GLsizei>(vertices.size());
    return gpu;
}

void Free(const GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteVertexArrays(1, &gpu.vertexArray);
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [version, gpu] : _meshes) Free(gpu);
}

const GpuMesh& GpuMeshCache::Get(const Engine::Mesh& mesh) {
    auto found = _meshes.find(mesh.Version());
    if (found == _meshes.end()) found = _meshes.emplace(mesh.Version(), Upload(mesh)).first;
    // Stamped on hits and fresh uploads alike, or EndFrame would count a mesh in use as stale. The
    // returned reference holds until EndFrame erases the entry; later insertions do not move it.
    found->second.lastUsedFrame = _frame;
    return found->second;
}

void GpuMeshCache::EndFrame() {
    std::erase_if(_meshes, [&](auto& entry) {
        bool stale = _frame - entry.second.lastUsedFrame > kFramesKept;
        // The map holds plain GL names, so erasing an entry without this would leak its buffer and
        // vertex array.
        if (stale) Free(entry.second);
        return stale;
    });
    ++_frame;
}

}  // namespace Desktop

#include "apps/desktop/gpu_mesh_cache.h"

#include "platform/render/mesh.h"

#include <vector>

namespace Desktop {
namespace {

constexpr long kFramesKept = 3;

struct Vertex {
    float position[3];
    float color[4];
    float uv[2];
};

std::vector<Vertex> Interleave(const Engine::Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.Vertices().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Engine::Vec3& p = mesh.Vertices()[i];
        Engine::Color c = mesh.HasColors() ? mesh.Colors()[i] : Engine::Color{};
        Engine::Vec2 uv = mesh.HasUv() ? mesh.Uv()[i] : Engine::Vec2{0, 0};
        vertices[i] = {{p.x, p.y, p.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
    }
    return vertices;
}

void Attribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

GpuMesh Upload(const Engine::Mesh& mesh) {
    GpuMesh gpu;
    std::vector<Vertex> vertices = Interleave(mesh);
    const std::vector<int>& indices = mesh.Triangles();
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(int)), indices.data(),
                 GL_STATIC_DRAW);
    Attribute(0, 3, offsetof(Vertex, position));
    Attribute(1, 4, offsetof(Vertex, color));
    Attribute(2, 2, offsetof(Vertex, uv));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(indices.size());
    return gpu;
}

void Free(const GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    glDeleteVertexArrays(1, &gpu.vertexArray);
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [version, gpu] : _meshes) Free(gpu);
}

const GpuMesh& GpuMeshCache::Get(const Engine::Mesh& mesh) {
    auto found = _meshes.find(mesh.Version());
    if (found == _meshes.end()) found = _meshes.emplace(mesh.Version(), Upload(mesh)).first;
    found->second.lastUsedFrame = _frame;
    return found->second;
}

void GpuMeshCache::EndFrame() {
    std::erase_if(_meshes, [&](auto& entry) {
        bool stale = _frame - entry.second.lastUsedFrame > kFramesKept;
        if (stale) Free(entry.second);
        return stale;
    });
    ++_frame;
}

}  // namespace Desktop

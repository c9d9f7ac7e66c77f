#pragma once
// Meshes uploaded to the GPU, keyed by mesh version: an edited mesh has a
// new version and uploads again; versions not drawn for a while are freed.
// Every triangle gets vertices of its own carrying its face normal, so flat
// shading costs the fragment shader nothing but a dot product.

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

namespace Engine {
class Mesh;
}

namespace Desktop {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLsizei vertexCount = 0;  // three per triangle
    long lastUsedFrame = 0;
};

class GpuMeshCache {
public:
    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    const GpuMesh& Get(const Engine::Mesh& mesh);
    // Frees what was not drawn in the last few frames.
    void EndFrame();

private:
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
    long _frame = 0;
};

}  // namespace Desktop

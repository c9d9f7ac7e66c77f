/*
 * Holds a collider's triangle mesh, checked before it is taken, and hands it out as a shape.
 * SetTriangles wraps its arrays in a shared mesh and goes through SetMesh, so both ways in meet
 * the same check.
 */
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/physics/collider.h"

#include <algorithm>

namespace Engine {
namespace {

bool Valid(const TriangleMesh& mesh, std::string_view owner) {
    if (mesh.indices.size() % 3 != 0) {
        Log::Error("MeshCollider on '{}': {} indices is not a whole number of triangles", owner, mesh.indices.size());
        return false;
    }
    auto count = static_cast<int>(mesh.vertices.size());
    // With 4 vertices the indices 0 to 3 pass, while -1 and 4 fail.
    bool inRange = std::all_of(mesh.indices.begin(), mesh.indices.end(), [&](int i) { return i >= 0 && i < count; });
    if (!inRange) Log::Error("MeshCollider on '{}': an index lies outside its {} vertices", owner, count);
    return inRange;
}

}  // namespace

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices) {
    SetMesh(std::make_shared<const TriangleMesh>(TriangleMesh{std::move(vertices), std::move(indices)}));
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    // A refused mesh also clears the one held before, so Shape then carries a null mesh.
    if (mesh && !Valid(*mesh, Name())) mesh = nullptr;
    _mesh = std::move(mesh);
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Mesh;
    shape.mesh = _mesh;
    return shape;
}

ZS_REGISTER_COMPONENT(MeshCollider);

}  // namespace Engine

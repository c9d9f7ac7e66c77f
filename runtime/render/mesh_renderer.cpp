/*
 * Decides which mesh a renderer shows and keeps the renderer in the world's registry while it is
 * enabled. GetMesh gives it a mesh of its own that may be edited, while DrawnMesh only reads and
 * falls back to the mesh shared by all renderers of that shape.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/engine/registry.h"
#include "platform/render/rendering.h"
#include "runtime/render/render_registry.h"

namespace Engine {

ZS_REGISTER_COMPONENT(MeshRenderer);

// The layer's place is looked up only when its name changes.
int Renderer::SortingLayerValue() const {
    // The flag forces the first lookup even if the name equals the initial `_layerName`.
    if (!_layerFound || SortingLayerName != _layerName) {
        _layerFound = true;
        _layerName = SortingLayerName;
        _layerValue = Rendering::SortingLayerValue(SortingLayerName);
    }
    return _layerValue;
}

void Renderer::Fields(FieldVisitor& v) {
    ZS_FIELD(v, SortingLayerName);
    ZS_FIELD(v, SortingOrder);
    ZS_FIELD(v, CastShadows);
}

void MeshRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    ZS_FIELD(v, Shape);
    ZS_FIELD(v, Color);
    ZS_FIELD(v, Texture);
    ZS_FIELD(v, Unlit);
}

Mesh& MeshRenderer::GetMesh() {
    // A shape changed after its mesh was made gets a fresh one.
    if (!_mesh || (!_custom && _meshShape != Shape)) {
        _mesh = Mesh::Primitive(Shape);
        _meshShape = Shape;
    }
    return *_mesh;
}

const Mesh& MeshRenderer::DrawnMesh() const {
    if (_mesh && (_custom || _meshShape == Shape)) return *_mesh;
    return Mesh::SharedPrimitive(Shape);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    // Tested before the move, which leaves `mesh` null. Passing null returns the renderer to its
    // Shape.
    _custom = mesh != nullptr;
    _mesh = std::move(mesh);
}

void MeshRenderer::OnEnable() { World::Current().Get<RenderRegistry>().Add(this); }
void MeshRenderer::OnDisable() { World::Current().Get<RenderRegistry>().Remove(this); }

}  // namespace Engine

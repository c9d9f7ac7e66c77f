#pragma once
// Renderers draw their object's geometry with a colour and an optional
// texture. Switching one off (SetEnabled(false)) hides it, as for a muzzle
// flash between shots.

#include "platform/engine/component.h"
#include "platform/render/mesh.h"
#include "platform/ui/assets.h"

#include <memory>
#include <string>

namespace Engine {

class Renderer : public Behaviour {
public:
    // Renderers draw by sorting layer (see Rendering::SortingLayers), then by
    // order within the layer, lowest first.
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;
    // Kept for scene data: nothing casts shadows in this renderer.
    bool CastShadows = true;

    int SortingLayerValue() const;
    void Fields(FieldVisitor& v) override;

private:
    mutable std::string _layerName;  // the name _layerValue was found for
    mutable int _layerValue = 0;
    mutable bool _layerFound = false;
};

class MeshRenderer final : public Renderer {
    ZS_COMPONENT(MeshRenderer)
public:
    PrimitiveShape Shape = PrimitiveShape::Cube;
    Engine::Color Color;
    // Tinted by Color; none draws the colour alone. Scene files name a PNG
    // under content/Resources.
    TextureRef Texture;
    // Drawn at full colour, without the light (backgrounds, markers).
    bool Unlit = false;

    // The mesh drawn: one given with SetMesh, else this renderer's own copy
    // of its shape, made on first use so the game may edit it (its uv).
    Mesh& GetMesh();
    // What is drawn: that mesh once there is one, else the shape's shared mesh.
    const Mesh& DrawnMesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh);
    bool HasOwnMesh() const { return _custom; }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> _mesh;
    PrimitiveShape _meshShape = PrimitiveShape::Cube;
    bool _custom = false;
};

}  // namespace Engine

#pragma once
// What one camera draws of the scene: mesh renderers, world sprites and
// particles, split into an opaque pass and a see-through pass in drawing order.

#include "apps/desktop/camera_view.h"
#include "platform/engine/math.h"

#include <memory>
#include <vector>

namespace Engine {
class Mesh;
class Texture2D;
}  // namespace Engine

namespace Desktop {

struct DrawEntry {
    const Engine::Mesh* mesh = nullptr;
    Engine::Mat4 model{1};
    Engine::Color color;
    std::shared_ptr<Engine::Texture2D> texture;
    bool unlit = false;
    // Texture coordinates drawn: offset (x, y) and scale (z, w) of the mesh's own.
    Engine::Vec4 uvRect{0, 0, 1, 1};
    int sortingLayer = 0;
    int sortingOrder = 0;
    float distance = 0;  // from the camera
};

struct ViewDraws {
    std::vector<DrawEntry> opaque;
    std::vector<DrawEntry> transparent;  // back to front within each sorting layer and order
};

// Fills `draws` (emptied first, its storage kept). `spriteQuad` is the unit
// square (0..1 in x and y) sprites and particles are drawn with.
void CollectDraws(const CameraView& view, const Engine::Mesh& spriteQuad, ViewDraws& draws);

}  // namespace Desktop

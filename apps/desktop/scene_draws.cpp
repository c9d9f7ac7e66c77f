#include "apps/desktop/scene_draws.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/render.h"
#include "platform/ui/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Desktop {
namespace {

bool Culled(const CameraView& view, const Engine::GameObject& object) {
    return !(view.cullingMask & (1u << object.Layer()));
}

DrawEntry FromMeshRenderer(Engine::MeshRenderer& renderer, const CameraView& view) {
    const Engine::Transform& transform = renderer.GetTransform();
    DrawEntry entry;
    entry.mesh = &renderer.GetMesh();
    entry.model = transform.LocalToWorldMatrix();
    entry.color = renderer.Color;
    entry.texture = renderer.Texture.Get();
    entry.unlit = renderer.Unlit;
    entry.sortingLayer = renderer.SortingLayerValue();
    entry.sortingOrder = renderer.SortingOrder;
    entry.distance = glm::distance(transform.Position(), view.position);
    return entry;
}

// A sprite's part of its texture, in the mesh's bottom-up texture
// coordinates (the sprite keeps them top down), flipped as asked.
Engine::Vec4 SpriteUv(const Engine::Sprite& sprite, bool flipX, bool flipY) {
    Engine::Vec2 low{sprite.UvMin().x, 1 - sprite.UvMax().y};
    Engine::Vec2 high{sprite.UvMax().x, 1 - sprite.UvMin().y};
    if (flipX) std::swap(low.x, high.x);
    if (flipY) std::swap(low.y, high.y);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

DrawEntry FromSprite(const Engine::SpriteRenderer& renderer, const CameraView& view, const Engine::Mesh& quad) {
    const Engine::Sprite& sprite = *renderer.Sprite.Get();
    Engine::Vec2 size = renderer.LocalSize();
    Engine::Vec2 corner = -sprite.Pivot() * size;
    const Engine::Transform& transform = renderer.GetTransform();
    DrawEntry entry;
    entry.mesh = &quad;
    entry.model = transform.LocalToWorldMatrix() * glm::translate(Engine::Mat4(1), {corner.x, corner.y, 0}) *
                  glm::scale(Engine::Mat4(1), {size.x, size.y, 1});
    entry.color = renderer.Color;
    entry.texture = sprite.Texture();
    entry.unlit = true;  // sprites show their picture as drawn
    entry.uvRect = SpriteUv(sprite, renderer.FlipX, renderer.FlipY);
    entry.sortingLayer = Engine::Rendering::SortingLayerValue(renderer.SortingLayerName);
    entry.sortingOrder = renderer.SortingOrder;
    entry.distance = glm::distance(transform.Position(), view.position);
    return entry;
}

}  // namespace

ViewDraws CollectDraws(const CameraView& view, const Engine::Mesh& spriteQuad) {
    ViewDraws draws;
    for (Engine::MeshRenderer* renderer : Engine::Rendering::Renderers()) {
        if (Culled(view, renderer->GetGameObject())) continue;
        (renderer->Color.a < 1 ? draws.transparent : draws.opaque).push_back(FromMeshRenderer(*renderer, view));
    }
    // Sprites have see-through edges, so they all go with the see-through shapes.
    for (Engine::SpriteRenderer* sprite : Engine::FindObjectsOfType<Engine::SpriteRenderer>()) {
        if (!sprite->IsActiveAndEnabled() || !sprite->Sprite || Culled(view, sprite->GetGameObject())) continue;
        draws.transparent.push_back(FromSprite(*sprite, view, spriteQuad));
    }
    std::stable_sort(draws.transparent.begin(), draws.transparent.end(), [](const DrawEntry& a, const DrawEntry& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
    return draws;
}

}  // namespace Desktop

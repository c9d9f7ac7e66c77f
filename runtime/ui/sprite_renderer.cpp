/*
 * Lists enabled sprite renderers in the current world's render registry. The registry is given the
 * bare this pointer, so OnDisable has to take it out again.
 */
#include "platform/ui/sprite_renderer.h"

#include "platform/engine/registry.h"
#include "runtime/render/render_registry.h"

namespace Engine {

ZS_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Sprite);
    ZS_FIELD(v, Color);
    ZS_FIELD(v, FlipX);
    ZS_FIELD(v, FlipY);
    ZS_FIELD(v, SortingLayerName);
    ZS_FIELD(v, SortingOrder);
}

// Listed with the other drawn things while switched on.
void SpriteRenderer::OnEnable() { World::Current().Get<RenderRegistry>().sprites.push_back(this); }
void SpriteRenderer::OnDisable() { std::erase(World::Current().Get<RenderRegistry>().sprites, this); }

Vec2 SpriteRenderer::LocalSize() const {
    const Engine::Sprite* sprite = Sprite.Get();
    if (!sprite) return {0, 0};
    // A texture rectangle of 64 by 32 at 32 pixels per unit measures 2 by 1.
    return sprite->TextureRect().Size() / sprite->PixelsPerUnit();
}

}  // namespace Engine

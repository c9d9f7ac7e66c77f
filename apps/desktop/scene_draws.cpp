/*
 * Gathers what one camera sees into draw entries that hold a mesh, a matrix, a colour, a texture
 * and sorting keys. CollectDraws walks the mesh renderers, sprites and particles, skips objects on
 * layers the camera culls, and hands the rest to a converter for each kind. Sprites and particles
 * share one unit quad, which their matrices stretch into place. Mesh renderers may land in either
 * list, everything else in the see-through one, which is sorted at the end.
 */
#include "apps/desktop/scene_draws.h"

#include "apps/desktop/body_pose.h"
#include "platform/engine/time.h"

#include "platform/engine/game_object.h"
#include "platform/render.h"
#include "platform/ui/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Desktop {
namespace {

// Each layer is one bit of the mask: layer 5 tests bit 32. The layer must lie in 0 to 31 for the
// shift to be defined.
bool Culled(const CameraView& view, const Engine::GameObject& object) {
    return !(view.cullingMask & (1u << object.Layer()));
}

DrawEntry FromMeshRenderer(Engine::MeshRenderer& renderer, const CameraView& view) {
    const Engine::Transform& transform = renderer.GetTransform();
    DrawEntry entry;
    entry.mesh = &renderer.DrawnMesh();
    entry.model = PosedModel(ReadPose(renderer.GetGameObject(), static_cast<float>(Engine::Time::Now())),
                             transform.LocalToWorldMatrix());
    entry.color = renderer.Color;
    entry.texture = renderer.Texture.Shared();
    entry.unlit = renderer.Unlit;
    entry.sortingLayer = renderer.SortingLayerValue();
    entry.sortingOrder = renderer.SortingOrder;
    // Measured to the object's origin, not its nearest surface, so large see-through shapes sort
    // by where their origin lies.
    entry.distance = glm::distance(transform.Position(), view.position);
    return entry;
}

// A sprite's part of its texture, in the mesh's bottom-up texture
// coordinates (the sprite keeps them top down), flipped as asked.
Engine::Vec4 SpriteUv(const Engine::Sprite& sprite, bool flipX, bool flipY) {
    // A sprite from (0, 0.25) to (0.5, 0.5) top down becomes low (0, 0.5) and high (0.5, 0.75), so
    // the result is offset (0, 0.5) and scale (0.5, 0.25). Flipping x swaps the ends: the offset
    // becomes 0.5 and the scale -0.5, which runs the texture backwards.
    Engine::Vec2 low{sprite.UvMin().x, 1 - sprite.UvMax().y};
    Engine::Vec2 high{sprite.UvMax().x, 1 - sprite.UvMin().y};
    if (flipX) std::swap(low.x, high.x);
    if (flipY) std::swap(low.y, high.y);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

DrawEntry FromSprite(const Engine::SpriteRenderer& renderer, const CameraView& view, const Engine::Mesh& quad) {
    // The sprite must be set; CollectDraws skips renderers without one.
    const Engine::Sprite& sprite = *renderer.Sprite.Get();
    Engine::Vec2 size = renderer.LocalSize();
    // The pivot is a fraction of the size: (0.5, 0.5) on a 2 by 1 sprite puts the corner at (-1,
    // -0.5), so the quad is centred on the object.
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

// A soft round dot, so particles read as puffs rather than squares.
std::shared_ptr<Engine::Texture2D> ParticleDot() {
    // Built once on first use and then shared, so all particles draw with the same texture.
    static const std::shared_ptr<Engine::Texture2D> dot = [] {
        constexpr int size = 32;
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Maps pixel centres to -1..1 and takes the distance from the middle. Pixel (15,
                // 15) lies about 0.044 out and gets alpha 243; the corners lie beyond 1 and clamp
                // to 0.
                float d = glm::length(Engine::Vec2{x + 0.5f, y + 0.5f} / static_cast<float>(size) * 2.0f - 1.0f);
                auto alpha = static_cast<std::uint8_t>(255 * std::clamp(1 - d, 0.0f, 1.0f));
                rgba.insert(rgba.end(), {255, 255, 255, alpha});
            }
        return std::make_shared<Engine::Texture2D>(size, size, std::move(rgba));
    }();
    return dot;
}

// Particles fade out over their life.
void AddParticles(const std::vector<Engine::Particle>& particles, const CameraView& view, const Engine::Mesh& quad,
                  std::vector<DrawEntry>& out) {
    // Taking on the camera's rotation keeps every quad parallel to the screen.
    Engine::Mat4 facing = glm::mat4_cast(view.rotation);
    for (const Engine::Particle& particle : particles) {
        DrawEntry entry;
        entry.mesh = &quad;
        // Read from right to left: centre the unit quad on the origin, scale it, turn it to the
        // camera, then move it to the particle. Centring must come first, or the quad would turn
        // about its corner.
        entry.model = glm::translate(Engine::Mat4(1), particle.position) * facing *
                      glm::scale(Engine::Mat4(1), Engine::Vec3{particle.size, particle.size, 1}) *
                      glm::translate(Engine::Mat4(1), {-0.5f, -0.5f, 0});
        entry.color = particle.color;
        // A particle with no lifetime is already over: 0/0 would give the driver a NaN alpha.
        float left = particle.lifetime > 0 ? particle.Remaining() / particle.lifetime : 0.0f;
        // With 1 s left of 4 s, the particle's own alpha is multiplied by 0.25.
        entry.color.a *= std::clamp(left, 0.0f, 1.0f);
        entry.texture = ParticleDot();
        entry.unlit = true;
        entry.distance = glm::distance(particle.position, view.position);
        out.push_back(std::move(entry));
    }
}

template <class Effect>
void AddEffects(const std::vector<Effect*>& effects, const CameraView& view, const Engine::Mesh& quad,
                std::vector<DrawEntry>& out) {
    for (Effect* effect : effects)
        if (!Culled(view, effect->GetGameObject())) AddParticles(effect->Particles(), view, quad, out);
}

}  // namespace

void CollectDraws(const CameraView& view, const Engine::Mesh& spriteQuad, ViewDraws& draws) {
    draws.opaque.clear();
    draws.transparent.clear();
    // The renderer's colour alone picks the pass. A texture with see-through texels under an alpha
    // of 1 still goes with the opaque shapes.
    for (Engine::MeshRenderer* renderer : Engine::Rendering::Renderers()) {
        if (Culled(view, renderer->GetGameObject())) continue;
        (renderer->Color.a < 1 ? draws.transparent : draws.opaque).push_back(FromMeshRenderer(*renderer, view));
    }
    // Sprites have see-through edges, so they all go with the see-through shapes.
    for (Engine::SpriteRenderer* sprite : Engine::Rendering::Sprites()) {
        if (!sprite->Sprite || Culled(view, sprite->GetGameObject())) continue;
        draws.transparent.push_back(FromSprite(*sprite, view, spriteQuad));
    }
    AddEffects(Engine::Rendering::ParticleSystems(), view, spriteQuad, draws.transparent);
    AddEffects(Engine::Rendering::ParticleEmitters(), view, spriteQuad, draws.transparent);
    // Layer outranks order, and order outranks distance, so a far shape on a higher layer still
    // draws over a near one on a lower layer. The stable sort keeps full ties in the order
    // gathered above, so they do not swap places between frames.
    std::stable_sort(draws.transparent.begin(), draws.transparent.end(), [](const DrawEntry& a, const DrawEntry& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}

}  // namespace Desktop

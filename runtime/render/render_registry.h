#pragma once
// The world's renderers, sprites, particle effects and lights, in the order
// they were switched on, and
// the renderers in draw order, sorted again only when the set or a
// renderer's layer or order has changed.

#include "platform/engine/math.h"
#include "platform/engine/world.h"

#include <set>
#include <string>
#include <vector>

namespace Engine {

class Light;
class MeshRenderer;
class ParticleEmitter;
class ParticleSystem;
class SpriteRenderer;

class RenderRegistry final : public Subsystem {
public:
    void Add(MeshRenderer* renderer);
    void Remove(MeshRenderer* renderer);
    // The renderers in draw order.
    const std::vector<MeshRenderer*>& Sorted();
    // The ambient colour is the scene's own: the next scene starts from the default.
    void SceneUnloading() override { ambient = kDefaultAmbient; }

    std::vector<MeshRenderer*> renderers;
    std::vector<Light*> lights;
    // Drawn besides the mesh renderers, kept here so a frame need not search for them.
    std::vector<SpriteRenderer*> sprites;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<ParticleEmitter*> particleEmitters;
    static constexpr Color kDefaultAmbient{0.4f, 0.4f, 0.45f, 1};
    Color ambient = kDefaultAmbient;
    std::set<std::string, std::less<>> unknownLayersLogged;

private:
    struct SortKey {
        int layer = 0, order = 0;
        bool operator==(const SortKey&) const = default;
    };
    bool KeysChanged();

    std::vector<SortKey> _keys;  // of `renderers`, as last sorted
    std::vector<MeshRenderer*> _sorted;
    bool _stale = true;
};

}  // namespace Engine

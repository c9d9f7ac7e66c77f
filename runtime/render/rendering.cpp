/*
 * Answers what is to be drawn, in what order and under which light, from the registry of the
 * current world. Mesh renderers come sorted by layer and then by order, while sprites and particle
 * effects keep the order in which they were switched on. The sorted list is cached, and its keys
 * are compared on each request.
 */
#include "platform/render/rendering.h"

#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "runtime/render/render_registry.h"

#include <algorithm>

namespace Engine::Rendering {
namespace {

RenderRegistry& Registry() { return World::Current().Get<RenderRegistry>(); }

}  // namespace

const std::vector<MeshRenderer*>& Renderers() { return Registry().Sorted(); }
const std::vector<SpriteRenderer*>& Sprites() { return Registry().sprites; }
const std::vector<ParticleSystem*>& ParticleSystems() { return Registry().particleSystems; }
const std::vector<ParticleEmitter*>& ParticleEmitters() { return Registry().particleEmitters; }

Light* MainLight() {
    const auto& lights = Registry().lights;
    return lights.empty() ? nullptr : lights.front();
}

// A layer's position is its sorting value: Background 0, Default 1, Foreground 2.
const std::vector<std::string>& SortingLayers() {
    static const std::vector<std::string> layers{"Background", "Default", "Foreground"};
    return layers;
}

int SortingLayerValue(std::string_view name) {
    const auto& layers = SortingLayers();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found != layers.end()) return static_cast<int>(found - layers.begin());
    auto& logged = Registry().unknownLayersLogged;
    // The insert succeeds only for a new name, so each unknown layer is logged once per registry.
    if (logged.insert(std::string(name)).second)
        Log::Warning("Sorting layer '{}' is unknown; it sorts as Default", std::string(name));
    // This ends only because "Default" is in the list; without it the call would repeat endlessly.
    return SortingLayerValue("Default");
}

Color AmbientLight() { return Registry().ambient; }
void SetAmbientLight(const Color& color) { Registry().ambient = color; }

}  // namespace Engine::Rendering

namespace Engine {

void RenderRegistry::Add(MeshRenderer* renderer) {
    renderers.push_back(renderer);
    _stale = true;
}

void RenderRegistry::Remove(MeshRenderer* renderer) {
    std::erase(renderers, renderer);
    // Keys alone would miss one renderer being swapped for another with the same layer and order,
    // and `_sorted` would keep the old pointer.
    _stale = true;
}

// Layer and order are plain settings the game may change at any time, so
// they are compared with what was last sorted rather than announced.
bool RenderRegistry::KeysChanged() {
    bool changed = _keys.size() != renderers.size();
    _keys.resize(renderers.size());
    // Does not stop at the first difference: a key left outdated would cause another sort on the
    // next call.
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        SortKey key{renderers[i]->SortingLayerValue(), renderers[i]->SortingOrder};
        if (key == _keys[i]) continue;
        _keys[i] = key;
        changed = true;
    }
    return changed;
}

const std::vector<MeshRenderer*>& RenderRegistry::Sorted() {
    bool changed = KeysChanged();  // always: it also records the keys
    if (!changed && !_stale) return _sorted;
    _stale = false;
    _sorted = renderers;
    // Stable, so renderers with equal keys stay in the order they were added.
    std::stable_sort(_sorted.begin(), _sorted.end(), [](MeshRenderer* a, MeshRenderer* b) {
        int layerA = a->SortingLayerValue(), layerB = b->SortingLayerValue();
        return layerA != layerB ? layerA < layerB : a->SortingOrder < b->SortingOrder;
    });
    return _sorted;
}

}  // namespace Engine

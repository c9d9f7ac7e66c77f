#include "platform/render/rendering.h"

#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "runtime/render/render_registry.h"

#include <algorithm>

namespace Engine::Rendering {
namespace {

RenderRegistry& Registry() { return World::Current().Get<RenderRegistry>(); }

}  // namespace

std::vector<MeshRenderer*> Renderers() {
    std::vector<MeshRenderer*> drawn = Registry().renderers;
    std::stable_sort(drawn.begin(), drawn.end(), [](MeshRenderer* a, MeshRenderer* b) {
        int layerA = a->SortingLayerValue(), layerB = b->SortingLayerValue();
        return layerA != layerB ? layerA < layerB : a->SortingOrder < b->SortingOrder;
    });
    return drawn;
}

Light* MainLight() {
    const auto& lights = Registry().lights;
    return lights.empty() ? nullptr : lights.front();
}

const std::vector<std::string>& SortingLayers() {
    static const std::vector<std::string> layers{"Background", "Default", "Foreground"};
    return layers;
}

int SortingLayerValue(std::string_view name) {
    const auto& layers = SortingLayers();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found != layers.end()) return static_cast<int>(found - layers.begin());
    auto& logged = Registry().unknownLayersLogged;
    if (logged.insert(std::string(name)).second)
        Log::Warning("Sorting layer '{}' is unknown; it sorts as Default", std::string(name));
    return SortingLayerValue("Default");
}

Color AmbientLight() { return Registry().ambient; }
void SetAmbientLight(const Color& color) { Registry().ambient = color; }

}  // namespace Engine::Rendering

/*
 * Maps layer numbers to names and back through one table built at compile time, and joins names
 * into a mask. GetMask looks each name up with NameToLayer and keeps what it finds.
 */
#include "platform/physics/layers.h"

#include "platform/log.h"

#include <array>

namespace Engine::Layers {
namespace {

constexpr std::array<std::string_view, Count> kNames = [] {
    std::array<std::string_view, Count> names{};
    names[Default] = "Default";
    names[TransparentFX] = "TransparentFX";
    names[IgnoreRaycast] = "IgnoreRaycast";
    names[Water] = "Water";
    names[UI] = "UI";
    names[GradientLayer] = "GradientLayer";
    names[WorldCollision] = "World_Collision";
    names[Player] = "Player";
    names[NPCs] = "NPCs";
    names[LeanCollider] = "LeanCollider";
    return names;
}();

}  // namespace

int NameToLayer(std::string_view name) {
    // A layer without a name holds an empty string, which an empty name would otherwise match.
    if (name.empty()) return -1;
    for (int layer = 0; layer < Count; ++layer)
        if (kNames[layer] == name) return layer;
    return -1;
}

std::string_view LayerToName(int layer) { return layer >= 0 && layer < Count ? kNames[layer] : std::string_view{}; }

LayerMask GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            // One unknown name costs only its own bit; an empty list gives mask 0.
            Log::Warning("Layer '{}' is unknown; left out of the mask", name);
            continue;
        }
        mask |= MaskOf(layer);
    }
    return mask;
}

}  // namespace Engine::Layers

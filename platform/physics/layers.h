#pragma once
// Layers 0..31 with the game's names, and masks built from them. An object's
// layer (GameObject::Layer) decides what its colliders collide with (the
// layer matrix in physics_queries.h) and which queries see them (masks).

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

using LayerMask = std::uint32_t;

namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int GradientLayer = 7;
inline constexpr int WorldCollision = 10;
inline constexpr int Player = 11;
inline constexpr int NPCs = 13;
inline constexpr int LeanCollider = 20;

inline constexpr LayerMask All = 0xFFFFFFFFu;
// What ray and sphere casts see unless told otherwise: all but IgnoreRaycast.
inline constexpr LayerMask DefaultRaycast = All & ~(1u << IgnoreRaycast);

// The mask with only `layer` set (0 outside 0..31).
constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < Count ? 1u << layer : 0u; }

// -1 for an unknown name.
int NameToLayer(std::string_view name);
// The layer's name; empty for an unnamed or out-of-range layer.
std::string_view LayerToName(int layer);
// The union of the named layers; unknown names are logged and skipped.
LayerMask GetMask(std::initializer_list<std::string_view> names);

}  // namespace Layers
}  // namespace Engine

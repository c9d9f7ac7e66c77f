#pragma once
// What is drawn this frame, as the desktop app reads it.

#include "platform/engine/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Light;
class MeshRenderer;
class ParticleEmitter;
class ParticleSystem;
class SpriteRenderer;

namespace Rendering {

// Active, enabled renderers in draw order: by sorting layer, then sorting
// order, then the order they were switched on. The list is kept between
// calls and sorted again only when something in it changed.
const std::vector<MeshRenderer*>& Renderers();
// Active, enabled sprites and particle effects, in the order they were switched on.
const std::vector<SpriteRenderer*>& Sprites();
const std::vector<ParticleSystem*>& ParticleSystems();
const std::vector<ParticleEmitter*>& ParticleEmitters();
// The first active, enabled light, or none (the scene is then lit by the
// ambient colour alone).
Light* MainLight();

// Sorting layers from back to front. A name not in the list sorts as
// "Default" (logged once per name).
const std::vector<std::string>& SortingLayers();
int SortingLayerValue(std::string_view name);

// The scene's ambient colour: back to the default when a scene unloads.
Color AmbientLight();
void SetAmbientLight(const Color& color);

}  // namespace Rendering
}  // namespace Engine

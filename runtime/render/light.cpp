/*
 * Takes a light's direction from its transform, exposes its fields to visitors, and lists it in
 * the current world's RenderRegistry from OnEnable until OnDisable erases it.
 */
#include "platform/render/light.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "runtime/render/render_registry.h"

namespace Engine {

ZS_REGISTER_COMPONENT(Light);

Vec3 Light::Direction() const { return GetTransform().Forward(); }

void Light::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Type);
    ZS_FIELD(v, Color);
    ZS_FIELD(v, Intensity);
}

void Light::OnEnable() { World::Current().Get<RenderRegistry>().lights.push_back(this); }
void Light::OnDisable() { std::erase(World::Current().Get<RenderRegistry>().lights, this); }

}  // namespace Engine

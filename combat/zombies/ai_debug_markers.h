#pragma once
// AiDebugMarkers: the debug view of an NPC's sight, drawn over the game in
// the immediate-mode draw list. AI adds it when its drawDebugGizmos is set
// (at enabling, or through the "ShowDebugGizmos" call), so an NPC without
// markers spends nothing on them. Through the main camera it draws: a yellow
// ring of 0.2 m at the NPC's origin, a red one at its eye, the line from the
// eye to the last place the target was seen (red when something other than
// the target stands in between, green when clear), a yellow line to the target, a green ring
// 0.6 m ahead at eye height, and the NPC's name with its hit points.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/physics/physics_queries.h"

#include <memory>
#include <optional>

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine
class AI;

class AiDebugMarkers final : public Engine::Behaviour {
    ZS_COMPONENT(AiDebugMarkers)
public:
    void Awake() override;
    void OnGUI() override;

private:
    bool SightLineBlocked(Engine::Vec3 eye, Engine::Vec3 seen);
    std::optional<Engine::Vec2> Project(const Engine::Camera& camera, Engine::Vec3 world) const;
    void Line(const Engine::Camera& camera, Engine::Vec3 from, Engine::Vec3 to, const Engine::Color& color) const;
    void Ring(const Engine::Camera& camera, Engine::Vec3 centre, float radius, const Engine::Color& color) const;
    void Segment(Engine::Vec2 from, Engine::Vec2 to, const Engine::Color& color) const;
    void Caption(const Engine::Camera& camera) const;

    AI* _ai = nullptr;
    std::shared_ptr<Engine::Texture2D> _white;
};

#pragma once
// KitWaypointGroup: an NPC patrol route, its waypoints in order (0-based).
// Without a list in the scene file, the group's children are the route.

#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <vector>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Kit {

class KitWaypointGroup final : public Engine::Behaviour {
    ZS_COMPONENT(KitWaypointGroup)
public:
    std::vector<Engine::Ref<Engine::GameObject>> wayPoints;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;

    int Count() const { return static_cast<int>(wayPoints.size()); }
    // The waypoint at a 0-based index; none outside the route or when it is gone.
    Engine::GameObject* At(int index) const;
    // The 0-based index of a waypoint, -1 when it is not on the route.
    int IndexOf(const Engine::GameObject* waypoint) const;
};

}  // namespace Kit

/*
 * Keeps an ordered list of waypoints, filled from the object's children when none were set, and
 * answers lookups with null or -1 on a miss.
 */
#include "platform/kit/kit_waypoint_group.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace Kit {

using namespace Engine;

void KitWaypointGroup::Fields(FieldVisitor& v) { ZS_FIELD(v, wayPoints); }

void KitWaypointGroup::Awake() {
    if (!wayPoints.empty()) return;
    for (GameObject* child : GetGameObject().Children()) wayPoints.emplace_back(child);
}

GameObject* KitWaypointGroup::At(int index) const {
    return index >= 0 && index < Count() ? wayPoints[static_cast<std::size_t>(index)].Get() : nullptr;
}

int KitWaypointGroup::IndexOf(const GameObject* waypoint) const {
    // A null waypoint never matches, even when a slot's own object resolves to null.
    for (int i = 0; i < Count(); ++i)
        if (waypoint && At(i) == waypoint) return i;
    return -1;
}

ZS_REGISTER_COMPONENT(KitWaypointGroup);

}  // namespace Kit

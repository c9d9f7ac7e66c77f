#pragma once
// The ground as the autopilot walks it: distances over the floor, and the
// navigation areas a player can walk.

#include "platform/engine/math.h"
#include "platform/navigation.h"


namespace Pilot {

using Engine::Math::FlatDistance;

// The mask of the "Walkable" area, looked up once.
inline int WalkableAreas() {
    static const int mask = Engine::NavMesh::AreaMask(Engine::NavMesh::GetAreaFromName("Walkable"));
    return mask;
}

}  // namespace Pilot

#include "platform/navigation.h"

#include "platform/engine/registry.h"
#include "runtime/navigation/navigation_system.h"

namespace Engine {

ZS_REGISTER_COMPONENT(NavMeshSource);

void NavMeshSource::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Size);
    ZS_FIELD(v, Center);
    ZS_FIELD(v, Area);
}

// Subsystems only hear of scene loads once they exist: make sure this one does.
void NavMeshSource::Awake() { World::Current().Get<NavigationSystem>(); }

}  // namespace Engine

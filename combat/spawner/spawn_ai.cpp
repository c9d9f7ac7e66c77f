/*
 * Links a pooled unit to the spawner that made it, which calls SetOwner on each spawn.
 */
#include "combat/spawner/spawn_ai.h"

#include "combat/spawner/instance_manager.h"
#include "combat/spawner/spawner.h"
#include "platform/engine/game_object.h"
#include "platform/engine/operations.h"
#include "platform/engine/registry.h"

ZS_REGISTER_COMPONENT(SpawnAI);

void SpawnAI::Operations(Engine::OperationList& operations) {
    operations.Add("Remove", Engine::OperationList::Plain([this] { Remove(); }));
}

void SpawnAI::SetOwner(Spawner* owner) { mOwner = owner; }

void SpawnAI::Remove() {
    // The spawner hears of the loss before the unit goes back; a unit whose owner is gone is still
    // returned to the pool.
    if (Spawner* owner = mOwner.Get()) owner->RemoveUnit();
    InstanceManager::Despawn(&GetGameObject());
}

/*
 * Forwards to the one pool named by poolName, so units go back to the pool they came from; taking
 * or returning a unit under another name would break that pairing.
 */
#include "combat/spawner/instance_manager.h"

#include "platform/pool.h"

Engine::GameObject* InstanceManager::Spawn(const Engine::GameObject& prefab, const Engine::Vec3& position,
                                           const Engine::Quat& rotation) {
    return Engine::Pools::Get(poolName).Spawn(prefab, position, rotation);
}

void InstanceManager::Despawn(Engine::GameObject* instance) { Engine::Pools::Get(poolName).Despawn(instance); }

void InstanceManager::ReadyPreSpawn(const Engine::GameObject& prefab, int amount) {
    Engine::Pools::Get(poolName).ReadyPreSpawn(prefab, amount);
}

#pragma once
// The one pool that holds every unit a spawner makes, so a wave costs no
// copying once its units have been out once.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

class InstanceManager {
public:
    static constexpr const char* poolName = "SpawnedEnemy";

    static Engine::GameObject* Spawn(const Engine::GameObject& prefab, const Engine::Vec3& position,
                                     const Engine::Quat& rotation);
    static void Despawn(Engine::GameObject* instance);
    static void ReadyPreSpawn(const Engine::GameObject& prefab, int amount);
};

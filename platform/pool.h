#pragma once
// Object pools: copies of a template that are switched off and kept when
// done with, and switched on again for the next spawn, so a wave of
// enemies costs no copying after the first. Pools are named scene objects:
//
//   SpawnPool& pool = Pools::Get("SpawnedEnemy");
//   pool.ReadyPreSpawn(*zombie, 10);
//   GameObject* one = pool.Spawn(*zombie, point, facing);  // "OnSpawned" is sent to it
//   pool.Despawn(one);                                       // "OnDespawned", then off
//
// The notifications are calls by name on the instance's components, with
// the pool's name as the text.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class SpawnPool : public Behaviour {
    ZS_COMPONENT(SpawnPool)
public:
    std::string PoolName;

    void Fields(FieldVisitor& v) override { ZS_FIELD(v, PoolName); }

    // Registers `prefab` and makes inactive copies until `amount` wait.
    void ReadyPreSpawn(const GameObject& prefab, int amount);
    // A waiting copy switched on at the pose, or a new one; then "OnSpawned".
    GameObject* Spawn(const GameObject& prefab, const Vec3& position, const Quat& rotation);
    // "OnDespawned", then switched off and kept; false (logged) when the
    // object is not out of this pool.
    bool Despawn(GameObject* instance);

    bool IsSpawned(const GameObject* instance) const;
    int SpawnedCount(const GameObject& prefab) const;
    int WaitingCount(const GameObject& prefab) const;

private:
    struct Entry {
        const GameObject* prefab = nullptr;
        Ref<GameObject> prefabLife;  // a template may be destroyed under us
        std::vector<Ref<GameObject>> spawned;
        std::vector<Ref<GameObject>> waiting;
    };

    Entry& EntryFor(const GameObject& prefab);
    const Entry* Find(const GameObject& prefab) const;
    GameObject* MakeCopy(const GameObject& prefab, const Vec3& position, const Quat& rotation);
    static void Prune(Entry& entry);

    // A list: a copy switched on or off may spawn another template, adding an
    // entry while the caller still holds its own.
    std::list<Entry> _entries;
};

namespace Pools {

// The pool of that name; a new scene object carrying it when there is none.
SpawnPool& Get(std::string_view name);
SpawnPool* Find(std::string_view name);

}  // namespace Pools
}  // namespace Engine

/*
 * Reuses copies of prefabs instead of creating and destroying them, and finds pools by name. For
 * each prefab an entry holds two lists of handles, waiting and spawned: Spawn moves a copy from
 * the first to the second, making one when none waits, and Despawn moves it back. Copies can be
 * destroyed from outside at any time, so entries are pruned before a copy is taken or returned.
 * Pools::Find goes through a directory kept with the current world, and Pools::Get creates the
 * pool when that finds none.
 */
#include "platform/pool.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/log.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace Engine {
namespace {

bool Holds(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.Get() == object; });
}

// The counting methods are const and cannot prune, so dead handles still in the list are skipped
// here.
int Alive(const std::vector<Ref<GameObject>>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Ref<GameObject>& r) { return bool(r); }));
}

bool IsLivePool(const SpawnPool* pool, std::string_view name) {
    return pool && pool->PoolName == name && !pool->GetGameObject().IsDestroyed();
}

// Pools by name, each remembered once found: a wave spawner names its pool
// on every spawn, and a scene holds thousands of components to search.
class PoolDirectory : public Subsystem {
public:
    SpawnPool* Find(std::string_view name) {
        auto known = _byName.find(name);
        // A remembered pool is checked again on each lookup, as it may have been destroyed or
        // renamed since; a stale one falls through to the search, whose result replaces it.
        if (known != _byName.end() && IsLivePool(known->second.Get(), name)) return known->second.Get();
        SpawnPool* pool = Search(name);
        // A miss is not remembered, so a pool created later under this name is still found, at the
        // price of a full search for each failed lookup.
        if (pool) _byName.insert_or_assign(std::string(name), Ref<SpawnPool>(pool));
        return pool;
    }

private:
    static SpawnPool* Search(std::string_view name) {
        for (SpawnPool* pool : FindObjectsOfType<SpawnPool>(true))
            if (IsLivePool(pool, name)) return pool;
        return nullptr;
    }
    // With the transparent equal_to, this lets the map be searched by string_view without building
    // a string for each lookup.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Ref<SpawnPool>, NameHash, std::equal_to<>> _byName;
};

}  // namespace

void SpawnPool::ReadyPreSpawn(const GameObject& prefab, int amount) {
    Entry& entry = EntryFor(prefab);
    // The amount is a target for the waiting copies, not a number to add: with 3 waiting, asking
    // for 5 makes 2. Copies already out do not count.
    while (static_cast<int>(entry.waiting.size()) < amount) {
        GameObject* copy = MakeCopy(prefab, prefab.GetTransform().Position(), prefab.GetTransform().Rotation());
        copy->SetActive(false);
        entry.waiting.emplace_back(copy);
    }
}

GameObject* SpawnPool::Spawn(const GameObject& prefab, const Vec3& position, const Quat& rotation) {
    Entry& entry = EntryFor(prefab);
    GameObject* instance = nullptr;
    if (!entry.waiting.empty()) {
        // EntryFor has just pruned the list, so the last handle is live. The copy returned most
        // recently is reused first.
        instance = entry.waiting.back().Get();
        entry.waiting.pop_back();
        // The pose is set while the copy is still inactive, so whatever runs on activation sees
        // the new place and not the one it was despawned at.
        instance->GetTransform().SetPosition(position);
        instance->GetTransform().SetRotation(rotation);
    } else {
        instance = MakeCopy(prefab, position, rotation);
    }
    instance->SetActive(true);
    entry.spawned.emplace_back(instance);
    // Sent once the copy is active and listed as spawned, so a handler that asks IsSpawned gets
    // true.
    instance->SendMessage("OnSpawned", PoolName);
    return instance;
}

bool SpawnPool::Despawn(GameObject* instance) {
    for (Entry& entry : _entries) {
        // Pruning first also means a null instance cannot match a dead handle; it ends at the
        // warning below.
        Prune(entry);
        auto found = std::find_if(entry.spawned.begin(), entry.spawned.end(),
                                  [&](const Ref<GameObject>& r) { return r.Get() == instance; });
        if (found == entry.spawned.end()) continue;
        // Off the list before the message goes out, so a handler that despawns the same copy again
        // gets false instead of putting it in waiting twice.
        entry.spawned.erase(found);
        // Sent before deactivation, while the copy has not yet been switched off by the pool.
        instance->SendMessage("OnDespawned", PoolName);
        instance->SetActive(false);
        // Something may have carried it off (a parent it was attached to).
        if (instance->Parent() != &GetGameObject()) instance->SetParent(&GetGameObject());
        entry.waiting.emplace_back(instance);
        return true;
    }
    Log::Warning("Pool '{}' cannot despawn '{}': it is not out of this pool", PoolName,
                 instance ? instance->Name() : std::string("nothing"));
    return false;
}

bool SpawnPool::IsSpawned(const GameObject* instance) const {
    // The lists are not pruned here, so without the null test a null argument could match a dead
    // handle.
    return instance && std::any_of(_entries.begin(), _entries.end(),
                                   [&](const Entry& entry) { return Holds(entry.spawned, instance); });
}

int SpawnPool::SpawnedCount(const GameObject& prefab) const {
    const Entry* entry = Find(prefab);
    return entry ? Alive(entry->spawned) : 0;
}

int SpawnPool::WaitingCount(const GameObject& prefab) const {
    const Entry* entry = Find(prefab);
    return entry ? Alive(entry->waiting) : 0;
}

SpawnPool::Entry& SpawnPool::EntryFor(const GameObject& prefab) {
    // The address alone is not enough: a new object may be allocated where a destroyed template
    // was, so the handle must still be live too.
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [&](const Entry& e) { return e.prefab == &prefab && e.prefabLife; });
    if (found == _entries.end()) {
        // Entries of dead templates are dropped only when a new prefab is added, and the handles
        // to their copies go with them.
        std::erase_if(_entries, [](const Entry& e) { return !e.prefabLife; });
        // The handle only watches the template's life; the pool never changes it.
        _entries.push_back({&prefab, Ref<GameObject>(const_cast<GameObject*>(&prefab))});
        return _entries.back();
    }
    Prune(*found);
    return *found;
}

const SpawnPool::Entry* SpawnPool::Find(const GameObject& prefab) const {
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [&](const Entry& e) { return e.prefab == &prefab && e.prefabLife; });
    return found == _entries.end() ? nullptr : &*found;
}

// Copies are parented to the pool's own object, the same parent Despawn restores.
GameObject* SpawnPool::MakeCopy(const GameObject& prefab, const Vec3& position, const Quat& rotation) {
    return Instantiate(prefab, position, rotation, &GetGameObject());
}

// Copies destroyed by someone else leave the pool.
void SpawnPool::Prune(Entry& entry) {
    std::erase_if(entry.spawned, [](const Ref<GameObject>& r) { return !r || r->IsDestroyed(); });
    std::erase_if(entry.waiting, [](const Ref<GameObject>& r) { return !r || r->IsDestroyed(); });
}

ZS_REGISTER_COMPONENT(SpawnPool);

namespace Pools {

SpawnPool* Find(std::string_view name) { return World::Current().Get<PoolDirectory>().Find(name); }

SpawnPool& Get(std::string_view name) {
    if (SpawnPool* existing = Find(name)) return *existing;
    SpawnPool* pool = GameObject::Create(std::string(name))->AddComponent<SpawnPool>();
    // The name is what later lookups match, so it must be set before the pool can be found; the
    // directory learns of it on the next Find.
    pool->PoolName = std::string(name);
    return *pool;
}

}  // namespace Pools
}  // namespace Engine

#pragma once
// The physics world of one engine World: it keeps a Bullet object for every
// enabled collider and rigid body, follows their transforms, steps the
// simulation in FixedStep and turns contacts into notifications.
//
// Sync points: the start of each frame, before each step, and
// Physics::SyncTransforms(). Components tell it when they come and go.

#include "platform/engine/world.h"
#include "runtime/physics/collision_filter.h"
#include "runtime/physics/contact_tracker.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class btDiscreteDynamicsWorld;

namespace Engine {

class BulletWorld;
class Collider;
class CompoundGroup;
class KinematicCompound;
class GameObject;
class ObjectPhysics;
class PhysicsObject;
class Rigidbody;

class PhysicsSystem final : public Subsystem {
public:
    static PhysicsSystem& Current();  // made on first use
    static PhysicsSystem* Find();     // none when the world has none

    PhysicsSystem();
    ~PhysicsSystem() override;

    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Forget(const Collider& collider);  // destroyed: its ignore pairs go
    void Attach(Rigidbody& body);
    void Detach(Rigidbody& body);
    void Rebuild(Rigidbody& body);  // its settings changed
    void Attach(KinematicCompound& compound);
    void Detach(KinematicCompound& compound);

    // Brings every object up to date with its transform and settings.
    void Sync(float dt);
    // Before a step: a full Sync, unless the frame's own sync came just
    // before it (only the engine's frame-start hooks ran since) and no
    // transform has changed: then only kinematic bodies take their velocities.
    void SyncForStep(float dt);
    // The same for one object's colliders and body, at once.
    void Refresh(GameObject& object);
    PhysicsObject* ObjectOf(const Collider& collider) const;

    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    const CollisionFilter& Filter() const { return _filter; }
    btDiscreteDynamicsWorld& Dynamics();

    // For tests: Bullet objects in the world and touching pairs tracked.
    int NativeObjectCount();
    std::size_t ContactPairCount() const { return _contacts.PairCount(); }

    void BeginFrame() override;
    void FixedStep(float dt) override;
    void SceneUnloading() override { _unloading = true; }
    void SceneLoaded() override { _unloading = false; }

private:
    ObjectPhysics& RecordFor(GameObject& object);
    ObjectPhysics* FindRecord(const GameObject& object) const;
    void DropIfEmpty(ObjectPhysics& record);
    Rigidbody* BodyAbove(const GameObject& object) const;
    CompoundGroup* GroupFor(const ObjectPhysics& record) const;
    void RebuildRecord(ObjectPhysics& record);
    void RebuildBelow(GameObject& object);
    void RefreshPairs(ObjectPhysics& record);
    void WriteBackBodies();
    bool Notifying() const;

    CollisionFilter _filter;
    std::unique_ptr<BulletWorld> _bullet;
    ContactTracker _contacts;
    // In the order objects first took part, so rebuilding and stepping repeat exactly.
    std::vector<std::unique_ptr<ObjectPhysics>> _records;
    std::unordered_map<const GameObject*, ObjectPhysics*> _byObject;
    std::uint64_t _lastOrder = 0;
    // Shared compounds, in the order they were made, and by their owners.
    std::vector<std::unique_ptr<CompoundGroup>> _groups;
    std::unordered_map<const GameObject*, CompoundGroup*> _groupByOwner;
    // Bodies a step moved, kept between steps for the storage.
    struct Moved {
        int depth;
        std::size_t order;
        ObjectPhysics* record;
    };
    std::vector<Moved> _moved;
    bool _unloading = false;
    bool _frameSynced = false;          // BeginFrame synced and no step ran since
    std::uint64_t _syncedChanges = 0;   // Transform::ChangeCount() at that sync
};

}  // namespace Engine

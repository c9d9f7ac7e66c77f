/*
 * Keeps Bullet in step with the game objects through one ObjectPhysics record per object that
 * takes part and one CompoundGroup per KinematicCompound owner. Attach and Detach change what a
 * record or group map holds, then rebuild the records affected, including those further down the
 * hierarchy when a body or compound comes or goes. A fixed step syncs, records velocities, steps
 * Bullet, writes poses back and updates contacts, in that order. Records and groups take rising
 * numbers from one counter and are appended, so both lists stay sorted, which the binary searches
 * and repeatable runs rely on.
 */
#include "runtime/physics/physics_system.h"

#include "platform/engine/game_object.h"
#include "platform/physics/kinematic_compound.h"
#include "platform/physics/rigidbody.h"
#include "runtime/core/world_state.h"
#include "runtime/physics/bullet_world.h"
#include "runtime/physics/compound_group.h"
#include "runtime/physics/object_physics.h"
#include "runtime/physics/physics_access.h"

#include <algorithm>

namespace Engine {

PhysicsSystem& PhysicsSystem::Current() { return World::Current().Get<PhysicsSystem>(); }

// Returns null where Current would make a system, and asks HasCurrent first so it can be called
// with no world at all.
PhysicsSystem* PhysicsSystem::Find() { return World::HasCurrent() ? World::Current().Find<PhysicsSystem>() : nullptr; }

// _filter is declared before _bullet, so it is already constructed here and is destroyed after the
// Bullet world that was given it.
PhysicsSystem::PhysicsSystem() : _bullet(std::make_unique<BulletWorld>(_filter)) {}

// Members are destroyed in reverse order of declaration: groups and records go before _bullet,
// while the world that their objects belong to still exists.
PhysicsSystem::~PhysicsSystem() = default;

btDiscreteDynamicsWorld& PhysicsSystem::Dynamics() { return _bullet->Dynamics(); }

ObjectPhysics* PhysicsSystem::FindRecord(const GameObject& object) const {
    auto found = _byObject.find(&object);
    return found == _byObject.end() ? nullptr : found->second;
}

ObjectPhysics& PhysicsSystem::RecordFor(GameObject& object) {
    if (ObjectPhysics* existing = FindRecord(object)) return *existing;
    // Each record has its own allocation, so the pointers in _byObject stay valid when the vector
    // grows.
    _records.push_back(std::make_unique<ObjectPhysics>(object, _bullet->Dynamics(), ++_lastOrder));
    _byObject[&object] = _records.back().get();
    return *_records.back();
}

// May destroy the record, so the caller's reference must not be used afterwards. The map entry
// goes first, while the record can still name its object.
void PhysicsSystem::DropIfEmpty(ObjectPhysics& record) {
    if (!record.Empty()) return;
    _byObject.erase(&record.Object());
    // Records stay in their order, so the one to drop is found by halving.
    auto found = std::lower_bound(_records.begin(), _records.end(), record.Order(),
                                  [](const auto& r, std::uint64_t order) { return r->Order() < order; });
    _records.erase(found);
}

// Starts at the parent, so an object's own body is never the answer; the nearest one above wins.
Rigidbody* PhysicsSystem::BodyAbove(const GameObject& object) const {
    for (const GameObject* above = object.Parent(); above; above = above->Parent())
        if (ObjectPhysics* record = FindRecord(*above); record && record->GetRigidbody()) return record->GetRigidbody();
    return nullptr;
}

// The nearest shared compound above a kinematic body, if it takes the body's layer.
CompoundGroup* PhysicsSystem::GroupFor(const ObjectPhysics& record) const {
    const Rigidbody* body = record.GetRigidbody();
    if (!body || !body->IsKinematic() || _groups.empty()) return nullptr;
    for (const GameObject* above = record.Object().Parent(); above; above = above->Parent()) {
        auto found = _groupByOwner.find(above);
        // The search ends at the first compound found. If that one refuses the object, the result
        // is null and compounds higher up are not tried.
        if (found != _groupByOwner.end()) return found->second->Accepts(record.Object()) ? found->second : nullptr;
    }
    return nullptr;
}

void PhysicsSystem::RebuildRecord(ObjectPhysics& record) { record.Rebuild(BodyAbove(record.Object()), GroupFor(record)); }

// Colliders below a body that came or went change what they are attached to;
// they are rebuilt in the records' order, so a run repeats exactly.
void PhysicsSystem::RebuildBelow(GameObject& object) {
    if (object.ChildCount() == 0) return;
    std::vector<ObjectPhysics*> below;
    object.ForEachInHierarchy(
        [&](GameObject& descendant) {
            // The object itself is left out: a caller that changes its body rebuilds that record
            // separately, and a compound's owner cannot join its own group because GroupFor starts
            // at the parent.
            if (ObjectPhysics* record = &descendant != &object ? FindRecord(descendant) : nullptr) below.push_back(record);
        },
        true);
    std::sort(below.begin(), below.end(), [](const ObjectPhysics* a, const ObjectPhysics* b) { return a->Order() < b->Order(); });
    for (ObjectPhysics* record : below) RebuildRecord(*record);
}

// False while a scene unloads or the state is tearing down; Detach passes it on when it makes the
// contact tracker forget a collider.
bool PhysicsSystem::Notifying() const { return !_unloading && !CurrentState().tearingDown; }

void PhysicsSystem::Attach(Collider& collider) {
    // The attached flag is kept on the collider, so repeated calls in either direction do nothing.
    if (PhysicsAccess::Attached(collider)) return;
    PhysicsAccess::SetAttached(collider, true);
    ObjectPhysics& record = RecordFor(collider.GetGameObject());
    record.Add(collider);
    RebuildRecord(record);
}

void PhysicsSystem::Detach(Collider& collider) {
    if (!PhysicsAccess::Attached(collider)) return;
    PhysicsAccess::SetAttached(collider, false);
    if (ObjectPhysics* record = FindRecord(collider.GetGameObject())) {
        record->Remove(collider);
        RebuildRecord(*record);
        DropIfEmpty(*record);
    }
    // After the rebuild, so handlers of the Exit no longer find it in queries.
    _contacts.Forget(collider, Notifying());
}

void PhysicsSystem::Forget(const Collider& collider) { _filter.Forget(collider); }

void PhysicsSystem::Attach(Rigidbody& body) {
    ObjectPhysics& record = RecordFor(body.GetGameObject());
    if (record.GetRigidbody() == &body) return;
    record.SetRigidbody(&body);
    RebuildRecord(record);
    // The record already holds the body, so BodyAbove now finds it for descendants with no nearer
    // one.
    RebuildBelow(body.GetGameObject());
}

void PhysicsSystem::Detach(Rigidbody& body) {
    ObjectPhysics* record = FindRecord(body.GetGameObject());
    if (!record || record->GetRigidbody() != &body) return;
    record->SetRigidbody(nullptr);
    RebuildRecord(*record);
    DropIfEmpty(*record);
    // Descendants fall back to the next body up, or to none. With bodies on A and its child B and
    // a collider on C below B, detaching B attaches C to A.
    RebuildBelow(body.GetGameObject());
}

void PhysicsSystem::Rebuild(Rigidbody& body) {
    ObjectPhysics* record = FindRecord(body.GetGameObject());
    // A body that is not attached has no matching record, so a change to its settings does nothing
    // here.
    if (record && record->GetRigidbody() == &body) RebuildRecord(*record);
}

void PhysicsSystem::Attach(KinematicCompound& compound) {
    GameObject& owner = compound.GetGameObject();
    if (_groupByOwner.contains(&owner)) return;
    _groups.push_back(std::make_unique<CompoundGroup>(Dynamics(), owner, ++_lastOrder));
    _groupByOwner[&owner] = _groups.back().get();
    RebuildBelow(owner);
}

// Its bodies leave for objects of their own while the compound still exists.
void PhysicsSystem::Detach(KinematicCompound& compound) {
    GameObject& owner = compound.GetGameObject();
    auto found = _groupByOwner.find(&owner);
    if (found == _groupByOwner.end()) return;
    // Read before the erase, which invalidates the iterator.
    const std::uint64_t order = found->second->Order();
    // Leaves the map before the rebuild, so GroupFor no longer returns this group and its bodies
    // move out before it is destroyed below.
    _groupByOwner.erase(found);
    RebuildBelow(owner);
    auto group = std::lower_bound(_groups.begin(), _groups.end(), order,
                                  [](const auto& g, std::uint64_t o) { return g->Order() < o; });
    _groups.erase(group);
}

void PhysicsSystem::Sync(float dt) {
    for (auto& record : _records) {
        if (record->OutOfDate()) {
            RebuildRecord(*record);
        } else {
            record->FollowTransform(dt);
        }
    }
    // Groups come after the records, since a rebuild above may take bodies into or out of them.
    for (auto& group : _groups) group->Follow(dt);
}

void PhysicsSystem::Refresh(GameObject& object) {
    ObjectPhysics* record = FindRecord(object);
    if (!record) return;
    if (record->OutOfDate()) {
        RebuildRecord(*record);
    } else {
        record->FollowTransform(0);
    }
}

PhysicsObject* PhysicsSystem::ObjectOf(const Collider& collider) const {
    ObjectPhysics* record = FindRecord(collider.GetGameObject());
    return record ? record->ObjectOf(collider) : nullptr;
}

// Dropping an object's broadphase entries makes the pair filter judge its pairs afresh.
void PhysicsSystem::RefreshPairs(ObjectPhysics& record) {
    record.ForEachObject([&](PhysicsObject& object) { Dynamics().refreshBroadphaseProxy(&object.Native()); });
    // A compound without children is outside the Bullet world, so it has nothing to refresh.
    if (CompoundGroup* group = record.Group(); group && group->Object().ChildCount() > 0)
        Dynamics().refreshBroadphaseProxy(&group->Object().Native());
}

void PhysicsSystem::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (_filter.PairIgnored(a, b) == ignore) return;
    _filter.IgnorePair(a, b, ignore);
    // Refreshing one side is enough, because a broadphase pair goes when either of its objects is
    // dropped.
    if (ObjectPhysics* record = FindRecord(a.GetGameObject())) RefreshPairs(*record);
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (_filter.LayersIgnored(a, b) == ignore) return;
    _filter.IgnoreLayers(a, b, ignore);
    for (auto& record : _records) RefreshPairs(*record);
}

int PhysicsSystem::NativeObjectCount() { return Dynamics().getNumCollisionObjects(); }

void PhysicsSystem::SyncForStep(float dt) {
    // Only the first step after BeginFrame can take the short path. With two steps in a frame, the
    // second finds the flag cleared and does a full sync.
    const bool unmoved = _frameSynced && Transform::ChangeCount() == _syncedChanges;
    _frameSynced = false;
    if (!unmoved) {
        Sync(dt);
        return;
    }
    // The frame's sync ran with a dt of 0, so kinematic bodies still need the velocity for this
    // step's length.
    for (auto& record : _records) record->MoveKinematicBody(dt);
    for (auto& group : _groups) group->MoveKinematicBody(dt);
}

void PhysicsSystem::BeginFrame() {
    Sync(0);
    _frameSynced = true;
    // Read after the sync, so changes made during it do not count as new ones.
    _syncedChanges = Transform::ChangeCount();
}

void PhysicsSystem::FixedStep(float dt) {
    SyncForStep(dt);
    // Must come between the sync and the step, which overwrites the velocities.
    for (auto& record : _records) record->RecordVelocities();
    for (auto& group : _groups) group->RecordVelocities();
    // With 0 as the substep limit, Bullet advances by exactly dt in one step and does not split it
    // or save up time.
    Dynamics().stepSimulation(dt, 0);
    WriteBackBodies();
    // Contacts are handled after the write-back, when transforms already hold the results of this
    // step.
    _contacts.Update(_bullet->Dispatcher());
}

void PhysicsSystem::WriteBackBodies() {
    _moved.clear();
    for (auto& record : _records) {
        if (!record->HasAwakeDynamicBody()) continue;
        int depth = 0;
        for (const GameObject* above = record->Object().Parent(); above; above = above->Parent()) ++depth;
        // The current size serves as the entry's position in the list, which is unique and so
        // settles ties.
        _moved.push_back({depth, _moved.size(), record.get()});
    }
    // Parents first: a parent's write moves its children, whose own write then
    // puts them right. Ties keep the records' order (a sort with no buffer).
    std::sort(_moved.begin(), _moved.end(), [](const Moved& a, const Moved& b) {
        // Entries A, B and C with depths 0, 2 and 0 come out as A, C, B.
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const Moved& moved : _moved) moved.record->WriteBack();
    // A separate pass, so every moved body has been written before the first one settles.
    for (const Moved& moved : _moved) moved.record->Settle();
    // Colliders below a moving body follow it now, so queries until the next step see them in place.
    for (auto& record : _records)
        if (record->RidesBodyAbove()) record->FollowTransform(0);
}

}  // namespace Engine

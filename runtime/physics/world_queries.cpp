#include "runtime/physics/world_queries.h"

#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody.h"
#include "runtime/physics/physics_access.h"
#include "runtime/physics/physics_object.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

using LocalShapeInfo = btCollisionWorld::LocalShapeInfo;

// Bullet names a compound's child in the shape info it adds (part -1, index = child).
int ChildIndex(const LocalShapeInfo* info) { return info && info->m_shapePart == -1 ? info->m_triangleIndex : -1; }

const PhysicsObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return PhysicsObject::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// What one callback found on one object.
struct Found {
    const btCollisionObject* object = nullptr;
    int child = -1;
    float fraction = 1;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
};

RaycastHit ToHit(const Found& found, float length) {
    const PhysicsObject& object = PhysicsObject::Of(*found.object);
    RaycastHit hit;
    hit.collider = object.PartAt(found.child);
    hit.rigidbody = object.BodyAt(found.child);
    hit.gameObject = &hit.collider->GetGameObject();
    hit.transform = hit.rigidbody ? &hit.rigidbody->GetTransform() : &hit.collider->GetTransform();
    hit.point = ToVec3(found.point);
    hit.normal = found.normal.fuzzyZero() ? Vec3(0) : ToVec3(found.normal.normalized());
    hit.distance = found.fraction * length;
    return hit;
}

// Keeps each collider's nearest hit and orders them nearest first (enabling
// order breaks ties, so the answer never depends on Bullet's traversal).
void NearestFirst(const std::vector<Found>& found, float length, std::vector<RaycastHit>& hits) {
    hits.clear();
    for (const Found& f : found) {
        RaycastHit hit = ToHit(f, length);
        auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == hit.collider; });
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < same->distance) {
            *same = hit;
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return PhysicsAccess::Serial(*a.collider) < PhysicsAccess::Serial(*b.collider);
    });
}

// One buffer of each kind, kept for the next query, so casts made every
// frame allocate nothing: room from the start for a cast through a hundred
// zombies' parts; it grows only for a larger one.
template <class T>
std::vector<T>& KeptBuffer() {
    thread_local std::vector<T> kept = [] {
        std::vector<T> made;
        made.reserve(1024);
        return made;
    }();
    kept.clear();
    return kept;
}

// What a query's callback finds.
std::vector<Found>& FoundBuffer() { return KeptBuffer<Found>(); }

btVector3 WorldNormal(const btVector3& normal, const btCollisionObject* object, bool inWorldSpace) {
    return inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const QueryFilter& f, const btVector3& from, const btVector3& to, bool all, std::vector<Found>& into)
        : filter(f), rayFrom(from), rayTo(to), keepAll(all), found(into) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(ObjectOf(proxy)); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Found f;
        f.object = result.m_collisionObject;
        f.child = ChildIndex(result.m_localShapeInfo);
        f.fraction = result.m_hitFraction;
        f.point = rayFrom.lerp(rayTo, result.m_hitFraction);
        f.normal = WorldNormal(result.m_hitNormalLocal, f.object, normalInWorldSpace);
        if (keepAll) {
            found.push_back(f);
            return m_closestHitFraction;
        }
        nearest = f;
        m_collisionObject = f.object;
        m_closestHitFraction = f.fraction;
        return f.fraction;
    }

    const QueryFilter& filter;
    btVector3 rayFrom, rayTo;
    bool keepAll;
    std::vector<Found>& found;
    // A first-hit query keeps only this, so a cast per frame allocates nothing.
    std::optional<Found> nearest;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const QueryFilter& f, bool all, std::vector<Found>& into) : filter(f), keepAll(all), found(into) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(ObjectOf(proxy)); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        Found f;
        f.object = result.m_hitCollisionObject;
        f.child = ChildIndex(result.m_localShapeInfo);
        f.fraction = result.m_hitFraction;
        f.point = result.m_hitPointLocal;  // Bullet gives it in world space
        f.normal = WorldNormal(result.m_hitNormalLocal, f.object, normalInWorldSpace);
        if (keepAll) {
            found.push_back(f);
            return m_closestHitFraction;
        }
        nearest = f;
        m_closestHitFraction = f.fraction;
        return f.fraction;
    }

    const QueryFilter& filter;
    bool keepAll;
    std::vector<Found>& found;
    std::optional<Found> nearest;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const QueryFilter& f, const btCollisionObject& p) : filter(f), probe(p) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &probe && filter.Accepts(ObjectOf(proxy));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (point.getDistance() > 0) return 0;
        bool probeFirst = a->getCollisionObject() == &probe;
        const btCollisionObject* other = probeFirst ? b->getCollisionObject() : a->getCollisionObject();
        Collider* collider = PhysicsObject::Of(*other).PartAt(probeFirst ? indexB : indexA);
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return 0;
    }

    const QueryFilter& filter;
    const btCollisionObject& probe;
    std::vector<Collider*> found;
};

// Whether the segment from `from` to `to` passes through the box, and the
// fraction along it where it enters.
bool SegmentEntersBox(const btVector3& from, const btVector3& to, const btVector3& low, const btVector3& high,
                      btScalar& enter) {
    const btVector3 d = to - from;
    btScalar leave = 1;
    enter = 0;
    for (int i = 0; i < 3; ++i) {
        if (btFabs(d[i]) < SIMD_EPSILON) {
            if (from[i] < low[i] || from[i] > high[i]) return false;
            continue;
        }
        btScalar near = (low[i] - from[i]) / d[i];
        btScalar far = (high[i] - from[i]) / d[i];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

bool SegmentCrossesBox(const btVector3& from, const btVector3& to, const btVector3& low, const btVector3& high) {
    btScalar enter;
    return SegmentEntersBox(from, to, low, high, enter);
}

// A compound's children are walked here rather than by Bullet, which casts
// against every child of a compound the cast's box touches: only children
// whose bounds, grown by the cast's radius, the segment crosses are visited,
// with their index and world pose.
template <class Visit>
void ForEachChildCrossed(const btCollisionObject& object, const btVector3& from, const btVector3& to, btScalar radius,
                         Visit&& visit) {
    const auto& compound = *static_cast<const btCompoundShape*>(object.getCollisionShape());
    const btVector3 grow(radius, radius, radius);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btTransform pose = object.getWorldTransform() * compound.getChildTransform(i);
        const btCollisionShape& shape = *compound.getChildShape(i);
        btVector3 low, high;
        shape.getAabb(pose, low, high);
        if (SegmentCrossesBox(from, to, low - grow, high + grow)) visit(i, pose, shape);
    }
}

bool IsCompound(const btCollisionObject& object) {
    return object.getCollisionShape()->getShapeType() == COMPOUND_SHAPE_PROXYTYPE;
}

// Hands a child's findings on with the child's index, as Bullet names a compound's.
template <class Base, class Result>
struct ChildResult : Base {
    ChildResult(Base& o, int child) : outer(o), info{-1, child} { this->m_closestHitFraction = o.m_closestHitFraction; }
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(Result& result, bool normalInWorldSpace) override {
        result.m_localShapeInfo = &info;
        const btScalar fraction = outer.addSingleResult(result, normalInWorldSpace);
        this->m_closestHitFraction = outer.m_closestHitFraction;
        return fraction;
    }
    Base& outer;
    btCollisionWorld::LocalShapeInfo info;
};
using ChildSweepResult = ChildResult<btCollisionWorld::ConvexResultCallback, btCollisionWorld::LocalConvexResult>;
using ChildRayResult = ChildResult<btCollisionWorld::RayResultCallback, btCollisionWorld::LocalRayResult>;

// An object a first-hit sweep's box passes, with where the sweep enters its
// bounds (grown by the radius) and the order the broadphase met it in.
struct Candidate {
    btScalar enter;
    int order;
    const btCollisionObject* object;
};

// Bullet's sweep through the broadphase, with compounds cast child by child.
// A first-hit sweep gathers the objects first and tries them nearest entry
// first, so it stops at the first whose bounds lie past the nearest hit.
struct SweepVisitor : btBroadphaseRayCallback {
    SweepVisitor(SweepCollector& c, const btConvexShape& s, const btTransform& a, const btTransform& b)
        : collector(c), shape(s), start(a), end(b), grow(s.getMargin(), s.getMargin(), s.getMargin()),
          candidates(KeptBuffer<Candidate>()) {
        const btVector3 line = end.getOrigin() - start.getOrigin();
        const btVector3 direction = line.normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(line);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (collector.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!collector.needsCollision(object->getBroadphaseHandle())) return true;
        if (collector.keepAll) {
            Try(*object);
            return true;
        }
        btScalar enter;
        if (SegmentEntersBox(start.getOrigin(), end.getOrigin(), proxy->m_aabbMin - grow, proxy->m_aabbMax + grow, enter))
            candidates.push_back({enter, static_cast<int>(candidates.size()), object});
        return true;
    }

    // Entering no nearer than the nearest hit, no later candidate can hit nearer.
    void TryCandidates() {
        std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            return a.enter != b.enter ? a.enter < b.enter : a.order < b.order;
        });
        for (const Candidate& candidate : candidates) {
            if (candidate.enter >= collector.m_closestHitFraction) break;
            Try(*candidate.object);
        }
    }

    // Past the nearest hit so far nothing can come nearer, so only the part
    // of the cast up to it is tried (a cast keeping every hit never shortens).
    void Try(const btCollisionObject& target) {
        auto* object = const_cast<btCollisionObject*>(&target);
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        const btVector3 reach = start.getOrigin().lerp(end.getOrigin(), collector.m_closestHitFraction);
        if (!SegmentCrossesBox(start.getOrigin(), reach, proxy->m_aabbMin - grow, proxy->m_aabbMax + grow)) return;
        if (!IsCompound(*object)) {
            btCollisionWorld::objectQuerySingle(&shape, start, end, object, object->getCollisionShape(),
                                                object->getWorldTransform(), collector, 0);
            return;
        }
        ForEachChildCrossed(*object, start.getOrigin(), reach, shape.getMargin(),
                            [&](int child, const btTransform& pose, const btCollisionShape& childShape) {
                                btCollisionObjectWrapper wrapper(nullptr, &childShape, object, pose, -1, child);
                                ChildSweepResult result(collector, child);
                                btCollisionWorld::objectQuerySingleInternal(&shape, start, end, &wrapper, result, 0);
                            });
    }

    SweepCollector& collector;
    const btConvexShape& shape;
    btTransform start, end;
    btVector3 grow;
    std::vector<Candidate>& candidates;
};

void Sweep(btCollisionWorld& world, float radius, const Vec3& from, const Vec3& to, SweepCollector& collector) {
    btSphereShape sphere(radius);
    btTransform start(btQuaternion::getIdentity(), ToBt(from));
    btTransform end(btQuaternion::getIdentity(), ToBt(to));
    btVector3 low, high;
    sphere.getAabb(btTransform::getIdentity(), low, high);
    SweepVisitor visitor(collector, sphere, start, end);
    world.getBroadphase()->rayTest(start.getOrigin(), end.getOrigin(), visitor, low, high);
    if (!collector.keepAll) visitor.TryCandidates();
}

// The slab test of a ray against a box in the box's own space: the entry
// fraction and the face's world normal. A ray starting inside misses, as
// Bullet's own test does.
bool RayBox(const btTransform& pose, const btBoxShape& box, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
    btVector3 a = pose.invXform(from);
    btVector3 d = pose.invXform(to) - a;
    btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = 0, leave = 1;
    int face = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        if (btFabs(d[i]) < SIMD_EPSILON) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        btScalar near = (-half[i] - a[i]) / d[i];
        btScalar far = (half[i] - a[i]) / d[i];
        btScalar sign = -1;
        if (near > far) std::swap(near, far), sign = 1;
        if (near > enter) enter = near, face = i, side = sign;
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    if (face < 0) return false;
    btVector3 local(0, 0, 0);
    local[face] = side;
    fraction = enter;
    normal = pose.getBasis() * local;
    return true;
}

// Bullet's ray test runs a general convex cast for every shape; level
// geometry is mostly boxes, which get the exact slab test instead.
struct RayVisitor : btBroadphaseRayCallback {
    explicit RayVisitor(RayCollector& c) : collector(c) {
        btVector3 direction = (c.rayTo - c.rayFrom).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(c.rayTo - c.rayFrom);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (collector.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!collector.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape& shape = *object->getCollisionShape();
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            TestBox(*object, static_cast<const btBoxShape&>(shape));
        } else if (!IsCompound(*object)) {
            Test(*object, object->getWorldTransform(), shape, collector);
        } else {
            // Bodies' parts keep Bullet's own test, whose hits (and so which of
            // two overlapping parts is struck first) the game was tuned on.
            ForEachChildCrossed(*object, collector.rayFrom, collector.rayTo, 0,
                                [&](int child, const btTransform& pose, const btCollisionShape& childShape) {
                                    ChildRayResult result(collector, child);
                                    Test(*object, pose, childShape, result);
                                });
        }
        return true;
    }

    void Test(btCollisionObject& object, const btTransform& pose, const btCollisionShape& shape,
              btCollisionWorld::RayResultCallback& into) const {
        btTransform from(btQuaternion::getIdentity(), collector.rayFrom);
        btTransform to(btQuaternion::getIdentity(), collector.rayTo);
        btCollisionWorld::rayTestSingle(from, to, &object, &shape, pose, into);
    }

    void TestBox(btCollisionObject& object, const btBoxShape& box) const {
        btScalar fraction;
        btVector3 normal;
        if (RayBox(object.getWorldTransform(), box, collector.rayFrom, collector.rayTo, fraction, normal) &&
            fraction < collector.m_closestHitFraction) {
            btCollisionWorld::LocalRayResult result(&object, nullptr, normal, fraction);
            collector.addSingleResult(result, true);
        }
    }

    RayCollector& collector;
};

void CastRay(btCollisionWorld& world, RayCollector& collector) {
    RayVisitor visitor(collector);
    world.getBroadphase()->rayTest(collector.rayFrom, collector.rayTo, visitor);
}

std::optional<RaycastHit> First(const std::optional<Found>& found, float length) {
    if (!found) return std::nullopt;
    return ToHit(*found, length);
}

}  // namespace

bool QueryFilter::Accepts(const PhysicsObject& object) const {
    if (object.Parts().empty()) return false;
    if (object.IsTrigger() && triggers == QueryTriggers::Ignore) return false;
    if ((mask & Layers::MaskOf(object.Layer())) == 0) return false;
    // An object's parts share its place in the hierarchy (a compound's are below its owner).
    return !passThrough || !object.Parts().front()->GetTransform().IsChildOf(*passThrough);
}

namespace WorldQueries {

std::optional<RaycastHit> RayFirst(btCollisionWorld& world, const Vec3& from, const Vec3& to, const QueryFilter& filter) {
    RayCollector collector(filter, ToBt(from), ToBt(to), false, FoundBuffer());
    CastRay(world, collector);
    return First(collector.nearest, glm::length(to - from));
}

void RayAll(btCollisionWorld& world, const Vec3& from, const Vec3& to, const QueryFilter& filter,
            std::vector<RaycastHit>& hits) {
    RayCollector collector(filter, ToBt(from), ToBt(to), true, FoundBuffer());
    CastRay(world, collector);
    NearestFirst(collector.found, glm::length(to - from), hits);
}

std::optional<RaycastHit> SweepFirst(btCollisionWorld& world, float radius, const Vec3& from, const Vec3& to,
                                     const QueryFilter& filter) {
    SweepCollector collector(filter, false, FoundBuffer());
    Sweep(world, radius, from, to, collector);
    return First(collector.nearest, glm::length(to - from));
}

void SweepAll(btCollisionWorld& world, float radius, const Vec3& from, const Vec3& to, const QueryFilter& filter,
              std::vector<RaycastHit>& hits) {
    SweepCollector collector(filter, true, FoundBuffer());
    Sweep(world, radius, from, to, collector);
    NearestFirst(collector.found, glm::length(to - from), hits);
}

std::vector<Collider*> Overlap(btCollisionWorld& world, const Vec3& center, float radius, const QueryFilter& filter) {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(filter, probe);
    world.contactTest(&probe, collector);
    std::sort(collector.found.begin(), collector.found.end(),
              [](Collider* a, Collider* b) { return PhysicsAccess::Serial(*a) < PhysicsAccess::Serial(*b); });
    return std::move(collector.found);
}

}  // namespace WorldQueries
}  // namespace Engine

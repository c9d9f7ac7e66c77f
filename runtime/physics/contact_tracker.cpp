#include "runtime/physics/contact_tracker.h"

#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "runtime/physics/contact_delivery.h"
#include "runtime/physics/physics_access.h"
#include "runtime/physics/physics_object.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {
namespace {

// Bullet keeps contact points slightly apart; closer than this counts as touching.
constexpr float kTouchSlop = 0.01f;

bool Notifies(const PhysicsObject& a, const PhysicsObject& b, bool trigger) {
    using Motion = PhysicsObject::Motion;
    if (trigger) return a.GetMotion() != Motion::Static || b.GetMotion() != Motion::Static;
    return a.IsDynamic() || b.IsDynamic();
}

Vec3 VelocityOf(const PhysicsObject& object, const Collider& collider) {
    if (object.IsController()) return static_cast<const CharacterController&>(collider).Velocity();
    if (object.Body()) return object.velocityBeforeStep;
    if (Rigidbody* body = object.Attached())
        if (PhysicsObject* bodyObject = PhysicsAccess::Object(*body)) return bodyObject->velocityBeforeStep;
    return {0, 0, 0};
}

}  // namespace

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
    auto sa = PhysicsAccess::Serial(a);
    auto sb = PhysicsAccess::Serial(b);
    return {std::min(sa, sb), std::max(sa, sb)};
}

void ContactTracker::Gather(btDispatcher& dispatcher, std::map<Key, Touch>& touches) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const PhysicsObject& a = PhysicsObject::Of(*manifold.getBody0());
        const PhysicsObject& b = PhysicsObject::Of(*manifold.getBody1());
        bool trigger = a.IsTrigger() || b.IsTrigger();
        if (!Notifies(a, b, trigger)) continue;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kTouchSlop) continue;
            Collider* ca = a.PartAt(point.m_index0);
            Collider* cb = b.PartAt(point.m_index1);
            Key key = KeyOf(*ca, *cb);
            bool aFirst = PhysicsAccess::Serial(*ca) == key.first;
            Touch& touch = touches[key];
            if (!touch.first) {
                touch.first = aFirst ? ca : cb;
                touch.second = aFirst ? cb : ca;
                touch.trigger = trigger;
                touch.firstVelocity = aFirst ? VelocityOf(a, *ca) : VelocityOf(b, *cb);
                touch.secondVelocity = aFirst ? VelocityOf(b, *cb) : VelocityOf(a, *ca);
            }
            // Bullet's normal points from b towards a; ours towards the first collider.
            Vec3 normal = ToVec3(point.m_normalWorldOnB);
            Vec3 middle = (ToVec3(point.getPositionWorldOnA()) + ToVec3(point.getPositionWorldOnB())) * 0.5f;
            touch.contacts.push_back({middle, aFirst ? normal : -normal, point.getDistance(), touch.first, touch.second});
        }
    }
}

std::vector<ContactTracker::Event> ContactTracker::Compare(std::map<Key, Touch>& touches) const {
    std::vector<Event> events;
    for (auto& [key, touch] : touches) {
        auto before = _pairs.find(key);
        bool same = before != _pairs.end() && before->second.trigger == touch.trigger;
        // A collider switched between trigger and solid ends one kind of contact and starts the other.
        if (before != _pairs.end() && !same) events.push_back({Phase::Exit, key, before->second});
        touch.announced = same && before->second.announced;
        events.push_back({same ? Phase::Stay : Phase::Enter, key, touch});
    }
    for (const auto& [key, pair] : _pairs)
        if (!touches.contains(key)) events.push_back({Phase::Exit, key, pair});
    return events;
}

void ContactTracker::Update(btDispatcher& dispatcher) {
    std::map<Key, Touch> touches;
    Gather(dispatcher, touches);
    std::vector<Event> events = Compare(touches);
    _pairs = std::move(touches);
    for (const Event& event : events) Deliver(event);
}

void ContactTracker::Deliver(const Event& event) {
    const Touch& touch = event.touch;
    if (event.phase == Phase::Exit) {
        if (touch.announced) ContactDelivery::Exit(touch.trigger, *touch.first, *touch.second);
        return;
    }
    // An earlier handler may have ended this pair (by disabling a collider).
    auto current = _pairs.find(event.key);
    if (current == _pairs.end() || current->second.trigger != touch.trigger) return;
    if (event.phase == Phase::Enter) current->second.announced = true;
    ContactDelivery::Touching(event.phase == Phase::Enter, touch.trigger, *touch.first, *touch.second, touch.contacts,
                              touch.secondVelocity - touch.firstVelocity);
}

void ContactTracker::Forget(const Collider& collider, bool notify) {
    auto serial = PhysicsAccess::Serial(collider);
    std::vector<Touch> ended;
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->first.first == serial || it->first.second == serial) {
            ended.push_back(std::move(it->second));
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
    if (!notify) return;
    for (const Touch& touch : ended)
        if (touch.announced) ContactDelivery::Exit(touch.trigger, *touch.first, *touch.second);
}

}  // namespace Engine

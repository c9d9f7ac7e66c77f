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

// The pair's entry, made when it starts touching; on the first contact
// point of a step it records how the pair touched after the previous one.
ContactTracker::Touch& ContactTracker::Seen(const Key& key) {
    auto [entry, made] = _pairs.try_emplace(key);
    if (made) _bySecond.emplace(key.second, key.first);
    Touch& touch = entry->second;
    if (!touch.seen) {
        touch.seen = true;
        touch.touchedBefore = !made;
        touch.triggerBefore = touch.trigger;
        touch.announcedBefore = touch.announced;
        touch.first = nullptr;
        touch.contacts.clear();
    }
    return touch;
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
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
            Touch& touch = Seen(key);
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

// The pairs touching now in key order (a switch between trigger and solid
// ends one kind of contact and starts the other), then those that stopped.
void ContactTracker::Compare() {
    _events.clear();
    for (auto& [key, touch] : _pairs) {
        if (!touch.seen) continue;
        bool same = touch.touchedBefore && touch.triggerBefore == touch.trigger;
        if (touch.touchedBefore && !same)
            _events.push_back({Phase::Exit, key, touch.triggerBefore, touch.announcedBefore, touch.first, touch.second});
        touch.announced = same && touch.announcedBefore;
        _events.push_back({same ? Phase::Stay : Phase::Enter, key, touch.trigger, touch.announced, touch.first, touch.second});
    }
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        Touch& touch = it->second;
        if (touch.seen) {
            touch.seen = false;
            ++it;
            continue;
        }
        _events.push_back({Phase::Exit, it->first, touch.trigger, touch.announced, touch.first, touch.second});
        it = Erase(it);
    }
}

std::map<ContactTracker::Key, ContactTracker::Touch>::iterator ContactTracker::Erase(std::map<Key, Touch>::iterator pair) {
    _bySecond.erase({pair->first.second, pair->first.first});
    return _pairs.erase(pair);
}

void ContactTracker::Update(btDispatcher& dispatcher) {
    Gather(dispatcher);
    Compare();
    for (std::size_t i = 0; i < _events.size(); ++i) Deliver(_events[i]);
}

void ContactTracker::Deliver(const Event& event) {
    if (event.phase == Phase::Exit) {
        if (event.announced) ContactDelivery::Exit(_scratch, event.trigger, *event.first, *event.second);
        return;
    }
    // An earlier handler may have ended this pair (by disabling a collider).
    auto current = _pairs.find(event.key);
    if (current == _pairs.end() || current->second.trigger != event.trigger) return;
    Touch& touch = current->second;
    if (event.phase == Phase::Enter) touch.announced = true;
    // A handler may end the pair while the other side is still to hear of it.
    _delivered.assign(touch.contacts.begin(), touch.contacts.end());
    ContactDelivery::Touching(_scratch, event.phase == Phase::Enter, touch.trigger, *touch.first, *touch.second,
                              _delivered, touch.secondVelocity - touch.firstVelocity);
}

// Its pairs in key order: those where it is the second collider (ordered by
// the first), then those where it is the first.
void ContactTracker::Forget(const Collider& collider, bool notify) {
    const auto serial = PhysicsAccess::Serial(collider);
    std::vector<Touch> ended;
    const auto firstOf = _bySecond.lower_bound({serial, 0});
    const auto lastOf = _bySecond.lower_bound({serial + 1, 0});
    for (auto it = firstOf; it != lastOf; ++it)
        if (auto pair = _pairs.find({it->second, serial}); pair != _pairs.end()) {
            ended.push_back(std::move(pair->second));
            _pairs.erase(pair);
        }
    _bySecond.erase(firstOf, lastOf);
    for (auto it = _pairs.lower_bound({serial, 0}); it != _pairs.end() && it->first.first == serial;) {
        ended.push_back(std::move(it->second));
        it = Erase(it);
    }
    if (!notify) return;
    for (const Touch& touch : ended)
        if (touch.announced) ContactDelivery::Exit(_scratch, touch.trigger, *touch.first, *touch.second);
}

}  // namespace Engine

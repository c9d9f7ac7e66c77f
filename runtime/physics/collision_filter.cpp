/*
 * Decides which physics objects may touch, from a symmetric layer matrix and a set of ignored
 * collider pairs. ShouldPair drops pairs that could have no effect and leaves the rest to
 * MayTouch, which searches the ignored pairs last. IgnorePair and Forget change both pair sets
 * together, as Forget relies on them matching.
 */
#include "runtime/physics/collision_filter.h"

#include "runtime/physics/physics_access.h"
#include "runtime/physics/physics_object.h"

#include <algorithm>

namespace Engine {

bool CollisionFilter::ShouldPair(const PhysicsObject& a, const PhysicsObject& b) const {
    using Motion = PhysicsObject::Motion;
    // Drops two static objects even when one is a trigger, which the next test would let through.
    if (a.GetMotion() == Motion::Static && b.GetMotion() == Motion::Static) return false;
    // Without a dynamic body or a trigger, a pair neither responds nor notifies.
    if (!a.IsDynamic() && !b.IsDynamic() && !a.IsTrigger() && !b.IsTrigger()) return false;
    if (a.Parts().empty() || b.Parts().empty()) return false;
    return MayTouch(a, b);
}

bool CollisionFilter::MayTouch(const PhysicsObject& a, const PhysicsObject& b) const {
    if (&a == &b) return false;
    // Having no body does not count as sharing one, so two loose colliders can still touch.
    if (a.Attached() && a.Attached() == b.Attached()) return false;
    if (LayersIgnored(a.Layer(), b.Layer())) return false;
    return !AnyPairIgnored(a, b);
}

void CollisionFilter::IgnoreLayers(int a, int b, bool ignore) {
    // Ignoring layers 2 and 5 sets bit 5 of row 2 and bit 2 of row 5, so either order reads the
    // same. Layers must be 0 to 31.
    auto set = [&](int row, int column) {
        std::uint32_t bit = 1u << column;
        _ignoredLayers[row] = ignore ? _ignoredLayers[row] | bit : _ignoredLayers[row] & ~bit;
    };
    set(a, b);
    set(b, a);
}

bool CollisionFilter::LayersIgnored(int a, int b) const { return (_ignoredLayers[a] >> b) & 1u; }

CollisionFilter::Key CollisionFilter::KeyOf(const Collider& a, const Collider& b) {
    auto sa = PhysicsAccess::Serial(a);
    auto sb = PhysicsAccess::Serial(b);
    return {std::min(sa, sb), std::max(sa, sb)};
}

void CollisionFilter::IgnorePair(const Collider& a, const Collider& b, bool ignore) {
    const Key key = KeyOf(a, b);
    if (ignore) {
        _ignoredPairs.insert(key);
        _bySecond.insert({key.second, key.first});
    } else {
        _ignoredPairs.erase(key);
        _bySecond.erase({key.second, key.first});
    }
}

bool CollisionFilter::PairIgnored(const Collider& a, const Collider& b) const {
    return _ignoredPairs.contains(KeyOf(a, b));
}

void CollisionFilter::Forget(const Collider& collider) {
    // For serial 7 the range runs from {7, 0} up to {8, 0} and finds pair {3, 7} as {7, 3}.
    const auto serial = PhysicsAccess::Serial(collider);
    const auto firstOf = _bySecond.lower_bound({serial, 0});
    const auto lastOf = _bySecond.lower_bound({serial + 1, 0});
    for (auto it = firstOf; it != lastOf; ++it) _ignoredPairs.erase({it->second, serial});
    _bySecond.erase(firstOf, lastOf);
    // Now the pairs where this serial is the lower; the turned key goes first, while the iterator
    // is still valid.
    for (auto it = _ignoredPairs.lower_bound({serial, 0}); it != _ignoredPairs.end() && it->first == serial;) {
        _bySecond.erase({it->second, serial});
        it = _ignoredPairs.erase(it);
    }
}

// One ignored pair of parts keeps the two whole objects apart.
bool CollisionFilter::AnyPairIgnored(const PhysicsObject& a, const PhysicsObject& b) const {
    if (_ignoredPairs.empty()) return false;
    for (const Collider* pa : a.Parts())
        for (const Collider* pb : b.Parts())
            if (PairIgnored(*pa, *pb)) return true;
    return false;
}

}  // namespace Engine

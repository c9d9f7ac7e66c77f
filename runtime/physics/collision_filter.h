#pragma once
// Which physics objects may touch: the layer matrix, ignore pairs, and the
// rules that keep pointless pairs out of the broadphase.

#include <array>
#include <cstdint>
#include <set>
#include <utility>

namespace Engine {

class Collider;
class PhysicsObject;

class CollisionFilter {
public:
    // For the broadphase: pairs that could neither respond nor notify are dropped.
    bool ShouldPair(const PhysicsObject& a, const PhysicsObject& b) const;
    // For sweeps of a mover: layers, ignore pairs and its own body only.
    bool MayTouch(const PhysicsObject& a, const PhysicsObject& b) const;

    void IgnoreLayers(int a, int b, bool ignore);
    bool LayersIgnored(int a, int b) const;
    void IgnorePair(const Collider& a, const Collider& b, bool ignore);
    bool PairIgnored(const Collider& a, const Collider& b) const;
    void Forget(const Collider& collider);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    static Key KeyOf(const Collider& a, const Collider& b);
    bool AnyPairIgnored(const PhysicsObject& a, const PhysicsObject& b) const;

    std::array<std::uint32_t, 32> _ignoredLayers{};  // bit b of row a
    std::set<Key> _ignoredPairs;
    // The same keys turned round (second, first), so a leaving collider's
    // pairs are found from either side without a scan.
    std::set<Key> _bySecond;
};

}  // namespace Engine

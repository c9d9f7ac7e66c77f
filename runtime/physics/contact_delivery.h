#pragma once
// Sends contact notifications to both sides of a pair: to every component
// on each collider's object and, when different, on its rigid body's object.

#include "platform/physics/collision.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Engine::ContactDelivery {

// The Collision records handed to handlers, reused from one notification to
// the next so resting contacts cost no allocation. A handler that causes
// another notification (by disabling a collider) gets a record of its own.
class Scratch {
public:
    class Level {
    public:
        explicit Level(Scratch& scratch);
        ~Level() { --_scratch._depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        Collision& Record() const { return _record; }

    private:
        Scratch& _scratch;
        Collision& _record;
    };

private:
    std::vector<std::unique_ptr<Collision>> _levels;
    std::size_t _depth = 0;
};

// Enter (or Stay) to both sides. `contacts` are seen from `first`;
// `relativeVelocity` is second's velocity minus first's.
void Touching(Scratch& scratch, bool enter, bool trigger, Collider& first, Collider& second,
              std::span<const ContactPoint> contacts, const Vec3& relativeVelocity);
void Exit(Scratch& scratch, bool trigger, Collider& first, Collider& second);

}  // namespace Engine::ContactDelivery

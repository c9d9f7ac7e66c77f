#pragma once
// Turns the touching pairs Bullet reports after each step into Enter, Stay
// and Exit notifications, delivered in a fixed order (by the colliders'
// enabling order) so a run repeats exactly. Pairs that go on touching keep
// their entry and its storage, so resting contacts cost no allocation.

#include "platform/physics/collision.h"
#include "runtime/physics/contact_delivery.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class btDispatcher;

namespace Engine {

class PhysicsObject;

class ContactTracker {
public:
    // After a step: compares what touches now with what touched after the previous one.
    void Update(btDispatcher& dispatcher);
    // `collider` leaves the world: its pairs end, announced with Exit when `notify`.
    void Forget(const Collider& collider, bool notify);
    std::size_t PairCount() const { return _pairs.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    enum class Phase { Enter, Stay, Exit };

    // One touching pair as seen from its first collider.
    struct Touch {
        Collider* first = nullptr;
        Collider* second = nullptr;
        bool trigger = false;
        bool announced = false;  // its Enter went out
        std::vector<ContactPoint> contacts;
        Vec3 firstVelocity{0, 0, 0};
        Vec3 secondVelocity{0, 0, 0};
        // This step's gathering: whether it touches now, and how it touched before.
        bool seen = false;
        bool touchedBefore = false;
        bool triggerBefore = false;
        bool announcedBefore = false;
    };
    // A notification due after this step; Enter and Stay read their pair's contacts.
    struct Event {
        Phase phase;
        Key key;
        bool trigger;
        bool announced;
        Collider* first;
        Collider* second;
    };

    static Key KeyOf(const Collider& a, const Collider& b);
    void Gather(btDispatcher& dispatcher);
    Touch& Seen(const Key& key);
    void Compare();
    void Deliver(const Event& event);

    // Erases the pair's entry and its index entry; the next entry in key order.
    std::map<Key, Touch>::iterator Erase(std::map<Key, Touch>::iterator pair);

    std::map<Key, Touch> _pairs;
    // The same keys turned round (second, first), so a leaving collider's
    // pairs are found from either side without a scan.
    std::set<Key> _bySecond;
    std::vector<Event> _events;            // kept between steps for its storage
    std::vector<ContactPoint> _delivered;  // the contacts of the pair being delivered
    ContactDelivery::Scratch _scratch;
};

}  // namespace Engine

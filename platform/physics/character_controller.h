#pragma once
// An upright capsule moved by Move(), for the first-person walker: it slides
// along walls, climbs steps up to StepOffset and slopes up to SlopeLimit, and
// is not moved by the physics step. It counts as a collider: rays hit it,
// triggers see it, dynamic bodies bump into it, ignore pairs apply to it.
// It is never a trigger.

#include "platform/physics/collider.h"

namespace Engine {

enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Any(CollisionFlags flags, CollisionFlags which) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(which)) != 0;
}

class CharacterController : public Collider {
    ZS_COMPONENT(CharacterController)
public:
    float Radius = 0.5f;
    float Height = 2;         // end to end
    float SlopeLimit = 45;    // degrees
    float StepOffset = 0.3f;  // metres
    float SkinWidth = 0.02f;  // gap kept from what it touches

    // Moves by `motion` (metres), stopping at and sliding along what is in
    // the way; answers which sides touched something.
    CollisionFlags Move(const Vec3& motion);
    bool IsGrounded() const { return Any(_flags, CollisionFlags::Below); }
    CollisionFlags Flags() const { return _flags; }
    // The last Move's actual displacement over this frame's time.
    Vec3 Velocity() const { return _velocity; }

    ColliderShape Shape() const override;
    void Fields(FieldVisitor& v) override;

private:
    CollisionFlags _flags = CollisionFlags::None;
    Vec3 _velocity{0, 0, 0};
};

}  // namespace Engine

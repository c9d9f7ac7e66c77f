#pragma once
// One Bullet collision object, in the world for as long as it lives: either
// a standalone collider, or a rigid body whose compound shape holds the
// solid colliders of its object (child i of the compound is part i), or the
// shared compound of a KinematicCompound, whose children are the colliders
// of many kinematic bodies (child i is part i of body i), in the world while
// it has any.

#include "runtime/physics/bullet_convert.h"
#include "runtime/physics/shape_builder.h"

#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace Engine {

class Collider;
class Rigidbody;

class PhysicsObject {
public:
    enum class Motion { Static, Kinematic, Dynamic };

    struct Setup {
        Motion motion = Motion::Static;
        int layer = 0;
        Rigidbody* attached = nullptr;  // the body the colliders belong to
        Vec3 scale{1, 1, 1};            // the object's world scale
        Pose pose;                      // the object's world pose
    };

    // Null when the collider describes nothing to collide with.
    static std::unique_ptr<PhysicsObject> ForCollider(btDiscreteDynamicsWorld& world, Collider& collider,
                                                      const Setup& setup);
    static std::unique_ptr<PhysicsObject> ForBody(btDiscreteDynamicsWorld& world, Rigidbody& body,
                                                  const std::vector<Collider*>& colliders, const Setup& setup);
    // A kinematic body with no children yet, outside the world until it has one.
    static std::unique_ptr<PhysicsObject> ForCompound(btDiscreteDynamicsWorld& world, int layer, const Pose& pose);
    static PhysicsObject& Of(const btCollisionObject& native);
    ~PhysicsObject();
    PhysicsObject(const PhysicsObject&) = delete;
    PhysicsObject& operator=(const PhysicsObject&) = delete;

    btCollisionObject& Native() const { return *_native; }
    btRigidBody* Body() const;  // null for a standalone collider
    // The collider at a compound child index (the only one when standalone).
    Collider* PartAt(int childIndex) const;
    const std::vector<Collider*>& Parts() const { return _parts; }
    // The body a hit on that child names: the part's own in a shared compound.
    Rigidbody* BodyAt(int childIndex) const;

    // A shared compound's children. Removing one moves the last child into
    // its index, as Bullet does; the bounds follow the children at SetPose.
    int AddChild(Collider& collider, Rigidbody& body, BuiltShape shape, const btTransform& local);
    void RemoveChild(int childIndex);
    void SetChildTransform(int childIndex, const btTransform& local);
    int ChildCount() const { return static_cast<int>(_parts.size()); }

    Motion GetMotion() const { return _motion; }
    bool IsDynamic() const { return _motion == Motion::Dynamic; }
    bool IsTrigger() const { return _trigger; }
    bool IsController() const { return _controller; }
    int Layer() const { return _layer; }
    Rigidbody* Attached() const { return _attached; }

    // Places the object for its owner's world pose. A kinematic body keeps
    // its pose at the last step as the one it comes from, so the step works
    // out the velocity of the move and what it touches is carried along.
    void SetPose(const Pose& objectPose);
    // Kinematic bodies: the linear velocity that carries them from `from` to their pose over `dt`.
    void SetKinematicVelocity(const Pose& from, const Pose& to, float dt);

    // The linear velocity just before the last step (zero for static objects).
    Vec3 velocityBeforeStep{0, 0, 0};

private:
    explicit PhysicsObject(btDiscreteDynamicsWorld& world);

    btDiscreteDynamicsWorld& _world;
    Motion _motion = Motion::Static;
    bool _trigger = false;
    bool _controller = false;
    int _layer = 0;
    Rigidbody* _attached = nullptr;
    std::vector<Collider*> _parts;
    std::vector<Rigidbody*> _bodies;  // a shared compound's: the body of each part
    btCompoundShape* _compound = nullptr;  // a shared compound's shape (in _root)
    bool _inWorld = false;
    bool _childrenMoved = false;  // the compound's bounds are out of date
    std::vector<BuiltShape> _shapes;  // before _native: the object refers to them
    std::unique_ptr<btCollisionShape> _root;  // a body's compound (or empty) shape
    btTransform _offset = btTransform::getIdentity();
    std::unique_ptr<btCollisionObject> _native;
};

}  // namespace Engine

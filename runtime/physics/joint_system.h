#pragma once
// Keeps the scene's enabled joints in step with the physics world: before
// each Bullet step every joint takes hold (or holds on, with its break
// threshold for that step), and after the step broken joints let go.

#include "platform/engine/world.h"

#include <vector>

class btDiscreteDynamicsWorld;
class btDynamicsWorld;
class btRigidBody;
class btTypedConstraint;

namespace Engine {

class Joint;

class JointSystem final : public Subsystem {
public:
    static JointSystem& Current();  // made on first use, after the physics world
    static JointSystem* Find();

    JointSystem();
    void Add(Joint& joint);
    void Remove(Joint& joint);

    void AfterFixedStep(float dt) override;

private:
    static void BeforeBulletStep(btDynamicsWorld* world, float stepSeconds);

    std::vector<Joint*> _joints;  // in the order they were enabled, so a run repeats
};

// A constraint refers to its bodies by pointer, so it must leave the world
// before either body does. These mark whether a constraint is in the world.
void HoldConstraint(btDiscreteDynamicsWorld& world, btTypedConstraint& constraint, bool bodiesTouch);
void ReleaseConstraint(btDiscreteDynamicsWorld& world, btTypedConstraint& constraint);
bool ConstraintHeld(const btTypedConstraint& constraint);
// Takes every constraint on `body` out of the world; called as the body leaves it.
void ReleaseConstraintsOf(btDiscreteDynamicsWorld& world, const btRigidBody& body);

}  // namespace Engine

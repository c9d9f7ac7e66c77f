/*
 * Checks who is told of trigger and collision contacts, in which order Enter, Stay and Exit
 * arrive, and how contacts end or are filtered out. ContactLog components append what they hear to
 * the shared g_heard, and HeardBy reads back one owner's share with repeats folded, so most tests
 * compare a short sequence that does not depend on the number of steps. The log outlives each
 * World, so it has to be cleared before a test relies on it. Tests that look at contact details
 * use small local behaviours that keep a copy of the Collision for checking after the step.
 */
#include "physics_test_util.h"
#include "runtime/physics/collision_filter.h"
#include "runtime/physics/physics_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace PhysicsTest;

namespace {

// Holds names as strings rather than pointers, so entries stay readable after the objects are
// destroyed. Objects sharing a name cannot be told apart.
struct Heard {
    std::string owner;
    std::string what;  // "TriggerEnter other"
};
std::vector<Heard> g_heard;

// Writes every contact notification its object hears to g_heard.
class ContactLog : public Behaviour {
    ZS_COMPONENT(ContactLog)
public:
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", *c.collider); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }

private:
    // Joins hook and name with one space, the exact form the expected lines are written in.
    void Note(const char* hook, const Collider& other) {
        g_heard.push_back({Name(), std::string(hook) + " " + other.Name()});
    }
};

using Lines = std::vector<std::string>;

// What `owner` heard, with repeats in a row folded into one line.
Lines HeardBy(const std::string& owner) {
    // Only the last line kept for this owner is compared, so entries of other owners in between do
    // not break a run. Enter, Stay, Stay, Exit becomes three lines, while Enter, Exit, Enter stays
    // as it is.
    Lines lines;
    for (const Heard& h : g_heard)
        if (h.owner == owner && (lines.empty() || lines.back() != h.what)) lines.push_back(h.what);
    return lines;
}

// Hands the component back, so a collider can be created, logged and stored in one expression.
template <class T>
T* Logged(T* component) {
    component->GetGameObject().template AddComponent<ContactLog>();
    return component;
}

// Turning gravity off lets a dynamic body stay where it was placed, for tests that need an overlap
// to last or a push to be the only cause of movement.
Rigidbody* Body(Collider* collider, bool kinematic, bool gravity = true) {
    auto* body = collider->GetGameObject().AddComponent<Rigidbody>();
    body->SetIsKinematic(kinematic);
    body->SetUseGravity(gravity);
    return body;
}

class PhysicsContacts : public ::testing::Test {
protected:
    void SetUp() override { g_heard.clear(); }
    World world;
};

// Twelve moves of 0.5 take the ball from x = -3 to x = 3, right across a zone that spans -1 to 1,
// so it starts and ends clear of it.
TEST_F(PhysicsContacts, KinematicBodyPassingThroughTriggerEntersStaysAndExits) {
    Logged(Box("zone", {0, 0, 0}, {2, 2, 2}, Layers::Default, true));
    auto* ball = Logged(Sphere("ball", {-3, 0, 0}));
    Body(ball, true);
    for (int i = 0; i < 12; ++i) {
        ball->GetTransform().Translate({0.5f, 0, 0});
        world.Step(0.02f);
    }
    EXPECT_EQ(HeardBy("zone"), (Lines{"TriggerEnter ball", "TriggerStay ball", "TriggerExit ball"}));
    EXPECT_EQ(HeardBy("ball"), (Lines{"TriggerEnter zone", "TriggerStay zone", "TriggerExit zone"}));
}

// Says what drives the collider that overlaps the target. ChildOfKinematic has its collider on a
// child object and the body on the parent.
enum class Mover { Static, Kinematic, Dynamic, Controller, ChildOfKinematic };

// An empty targetHears means that the target must hear nothing at all.
struct RuleCase {
    const char* name;
    Mover mover;
    bool targetIsTrigger;
    Lines targetHears;
};

class NotificationRules : public PhysicsContacts, public ::testing::WithParamInterface<RuleCase> {};

// A mover starts overlapping a static target: who hears what after one step.
TEST_P(NotificationRules, WhoHearsAContact) {
    const RuleCase& c = GetParam();
    Logged(Box("target", {0, 0, 0}, {2, 2, 2}, Layers::Default, c.targetIsTrigger));
    // Well inside the target, which spans -1 to 1 on each axis, so the overlap exists from the
    // first step.
    GameObject* mover = Place("mover", {0.8f, 0.5f, 0});
    switch (c.mover) {
    case Mover::Static: mover->AddComponent<SphereCollider>(); break;
    case Mover::Kinematic: Body(mover->AddComponent<SphereCollider>(), true); break;
    case Mover::Dynamic: Body(mover->AddComponent<SphereCollider>(), false, false); break;
    case Mover::Controller: mover->AddComponent<CharacterController>(); break;
    // Parent and child are both called "mover", so the expected line reads like that of the other
    // cases.
    case Mover::ChildOfKinematic: {
        mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* part = Place("mover", {0.8f, 0.5f, 0});
        part->SetParent(mover);
        part->AddComponent<SphereCollider>();
        break;
    }
    }
    world.Step(0.02f);
    EXPECT_EQ(HeardBy("target"), c.targetHears);
}

// Against a static target, a trigger hears of movers that have a body or a controller, but not of
// another static collider. A solid target hears only of the dynamic one: neither a kinematic nor a
// static mover gives a collision with it.
INSTANTIATE_TEST_SUITE_P(
    Physics, NotificationRules,
    ::testing::Values(RuleCase{"StaticInTrigger", Mover::Static, true, {}},
                      RuleCase{"KinematicInTrigger", Mover::Kinematic, true, {"TriggerEnter mover"}},
                      RuleCase{"DynamicInTrigger", Mover::Dynamic, true, {"TriggerEnter mover"}},
                      RuleCase{"ControllerInTrigger", Mover::Controller, true, {"TriggerEnter mover"}},
                      RuleCase{"ChildOfBodyInTrigger", Mover::ChildOfKinematic, true, {"TriggerEnter mover"}},
                      RuleCase{"DynamicOnSolid", Mover::Dynamic, false, {"CollisionEnter mover"}},
                      RuleCase{"KinematicOnSolid", Mover::Kinematic, false, {}},
                      RuleCase{"StaticOnSolid", Mover::Static, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The action runs between two steps, with the ball already inside the zone. The object count is
// taken after three more steps, when delayed destruction is done as well.
struct ExitCase {
    const char* name;
    std::function<void(Collider& zone, Collider& ball)> act;
    Lines zoneHears;  // after the Enter and Stays
    Lines ballHears;
    int bulletObjectsLeft;
};

class ExitOnRemoval : public PhysicsContacts, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitOnRemoval, ExitIsHeardOnceWhenAColliderLeavesWhileInside) {
    const ExitCase& c = GetParam();
    auto* zone = Logged(Box("zone", {0, 0, 0}, {2, 2, 2}, Layers::Default, true));
    auto* ball = Logged(Sphere("ball", {0, 0, 0}));
    Body(ball, true);
    Steps(world, 3);
    // Drops the Enter and Stays of the first three steps, so the expected lines begin with the
    // action.
    g_heard.clear();
    c.act(*zone, *ball);
    Steps(world, 3);
    EXPECT_EQ(HeardBy("zone"), c.zoneHears);
    EXPECT_EQ(HeardBy("ball"), c.ballHears);
    // Hearing an Exit is not enough: the pair itself must be gone from the system's records.
    EXPECT_EQ(PhysicsSystem::Current().ContactPairCount(), 0u);
    EXPECT_EQ(PhysicsSystem::Current().NativeObjectCount(), c.bulletObjectsLeft);
}

// Disabling or deactivating ends the contact before another Stay can be heard, whereas Destroy
// waits for the end of the frame and so lets one more Stay through. Counts start from two objects,
// the zone and the ball's body. Without its body the ball still counts as an object, but as a
// static collider inside a static trigger it makes no contact.
INSTANTIATE_TEST_SUITE_P(
    Physics, ExitOnRemoval,
    ::testing::Values(
        // The ball's body stays, without a shape.
        ExitCase{"BallDisabled", [](Collider&, Collider& ball) { ball.SetEnabled(false); }, {"TriggerExit ball"},
                 {"TriggerExit zone"}, 2},
        ExitCase{"BallDeactivated", [](Collider&, Collider& ball) { ball.GetGameObject().SetActive(false); },
                 {"TriggerExit ball"}, {}, 1},
        // The ball leaves the world at the end of the frame, after that frame's
        // step; an object marked for destruction hears nothing more.
        ExitCase{"BallDestroyed", [](Collider&, Collider& ball) { Destroy(&ball.GetGameObject()); },
                 {"TriggerStay ball", "TriggerExit ball"}, {}, 1},
        ExitCase{"ZoneDisabled", [](Collider& zone, Collider&) { zone.SetEnabled(false); }, {"TriggerExit ball"},
                 {"TriggerExit zone"}, 1},
        ExitCase{"BallsBodyRemoved", [](Collider&, Collider& ball) { Destroy(ball.GetComponent<Rigidbody>()); },
                 {"TriggerStay ball", "TriggerExit ball"}, {"TriggerStay zone", "TriggerExit zone"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsContacts, ReenabledColliderEntersAgain) {
    Logged(Box("zone", {0, 0, 0}, {2, 2, 2}, Layers::Default, true));
    auto* ball = Sphere("ball", {0, 0, 0});
    Body(ball, true);
    world.Step(0.02f);
    // Off and on again between two steps: the old contact must still end and a new one begin,
    // rather than carry on as a Stay.
    ball->SetEnabled(false);
    ball->SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(HeardBy("zone"), (Lines{"TriggerEnter ball", "TriggerExit ball", "TriggerEnter ball"}));
}

TEST_F(PhysicsContacts, FallingBodyEntersThenStaysOnTheFloor) {
    Logged(Floor());
    auto* ball = Logged(Sphere("ball", {0, 2, 0}));
    Rigidbody* body = Body(ball, false);
    // The loop stops at the first thing heard, so the check below sees the Enter alone. The limit
    // of 100 only keeps a failing test from running forever; a 1.5 m fall takes about 28 steps of
    // 0.02 s.
    for (int i = 0; i < 100 && HeardBy("ball").empty(); ++i) world.Step(0.02f);
    ASSERT_EQ(HeardBy("ball"), (Lines{"CollisionEnter floor"}));
    EXPECT_EQ(HeardBy("floor"), (Lines{"CollisionEnter ball"}));

    g_heard.clear();
    Steps(world, 50);
    EXPECT_EQ(HeardBy("ball"), (Lines{"CollisionStay floor"}));
    // A 0.5 m sphere at rest on a floor at y = 0 has its centre at 0.5.
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body->Velocity().y, 0, 0.05f);
}

// Static colliders are never worked out again against a sleeping body, and
// keep its contacts: it goes on hearing Stay each step until it moves away.
TEST_F(PhysicsContacts, ABodyAsleepOnTheFloorAndInAZoneKeepsTouchingBoth) {
    Floor();
    Box("zone", {0, 0.5f, 0}, {3, 3, 3}, Layers::Default, true);
    auto* ball = Logged(Sphere("ball", {0, 0.5f, 0}));
    Rigidbody* body = Body(ball, false);
    Steps(world, 30);
    // Put to sleep by hand after settling, so the test does not depend on when the engine would do
    // it by itself.
    body->Sleep();
    ASSERT_TRUE(body->IsSleeping());
    g_heard.clear();
    constexpr int kSteps = 20;
    Steps(world, kSteps);
    // Counts raw entries instead of using HeardBy, whose folding would hide a step without a Stay.
    auto count = [](const std::string& what) {
        return std::count_if(g_heard.begin(), g_heard.end(), [&](const Heard& h) { return h.owner == "ball" && h.what == what; });
    };
    EXPECT_EQ(count("CollisionStay floor"), kSteps);
    EXPECT_EQ(count("TriggerStay zone"), kSteps);
    EXPECT_TRUE(body->IsSleeping());

    // Far above both: the zone reaches up to y = 2 only. Each Exit must come exactly once within
    // the two steps.
    ball->GetTransform().SetPosition({0, 10, 0});
    Steps(world, 2);
    EXPECT_EQ(count("CollisionExit floor"), 1);
    EXPECT_EQ(count("TriggerExit zone"), 1);
}

TEST_F(PhysicsContacts, CollisionDescribesTheOtherSide) {
    // Each side keeps its own last Enter.
    struct Keeper : Behaviour {
        ZS_COMPONENT(Keeper)
        Collision enter;
        // Copied, since the checks run after the step that delivered it has returned.
        void OnCollisionEnter(const Collision& c) override { enter = c; }
    };
    auto* floor = Floor();
    auto* floorView = floor->GetGameObject().AddComponent<Keeper>();
    auto* ball = Sphere("ball", {0, 2, 0});
    Rigidbody* body = Body(ball, false);
    auto* ballView = ball->GetGameObject().AddComponent<Keeper>();
    for (int i = 0; i < 100 && !ballView->enter.collider; ++i) world.Step(0.02f);

    const Collision& seenByBall = ballView->enter;
    ASSERT_EQ(seenByBall.collider, floor);
    // The floor has a collider but no Rigidbody, so the other side's body is null while its object
    // and transform are still filled in.
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.gameObject, &floor->GetGameObject());
    EXPECT_EQ(seenByBall.transform, &floor->GetTransform());
    // Relative velocity is that of the other side less one's own: the floor's 0 less the ball's
    // -5.4 gives about +5.4.
    EXPECT_GT(seenByBall.relativeVelocity.y, 4);  // a 1.5 m drop lands at about 5.4 m/s
    ASSERT_FALSE(seenByBall.contacts.empty());
    // The normal points from the other collider towards the listener, so it is up for the ball and
    // down for the floor.
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1, 1e-3);
    EXPECT_NEAR(seenByBall.contacts[0].point.y, 0, 0.05f);
    EXPECT_EQ(seenByBall.contacts[0].thisCollider, ball);
    EXPECT_EQ(seenByBall.contacts[0].otherCollider, floor);

    // The same contact seen from the floor: velocity and normal change sign, and thisCollider is
    // now the floor.
    const Collision& seenByFloor = floorView->enter;
    ASSERT_EQ(seenByFloor.collider, ball);
    EXPECT_EQ(seenByFloor.rigidbody, body);
    EXPECT_LT(seenByFloor.relativeVelocity.y, -4);
    ASSERT_FALSE(seenByFloor.contacts.empty());
    EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1, 1e-3);
    EXPECT_EQ(seenByFloor.contacts[0].thisCollider, floor);
}

// Moved by code between frames, as a zombie's parts are: the step takes the
// move's velocity even when nothing moved since the frame's own sync.
TEST_F(PhysicsContacts, KinematicBodyMovedEachFrameHitsWithItsSpeed) {
    struct Keeper : Behaviour {
        ZS_COMPONENT(Keeper)
        Collision enter;
        void OnCollisionEnter(const Collision& c) override { enter = c; }
    };
    // The paddle's face starts at x = -1.8 and the ball's near side is at -0.5. At 5 * 0.02 = 0.1
    // m a frame they meet after about 13 frames, well within the limit of 60.
    auto* paddle = Box("paddle", {-2, 0, 0}, {0.4f, 2, 2});
    Body(paddle, true);
    auto* ball = Sphere("ball", {0, 0, 0});
    Body(ball, false, false);
    auto* ballView = ball->GetGameObject().AddComponent<Keeper>();
    constexpr float kSpeed = 5, kFrame = 0.02f;
    auto frame = [&] {
        // The transform is moved first and the step follows, so the paddle's speed can only come
        // from the change of position over the frame.
        paddle->GetTransform().Translate({kSpeed * kFrame, 0, 0}, Space::World);
        world.Step(kFrame);
    };
    for (int i = 0; i < 60 && !ballView->enter.collider; ++i) frame();
    ASSERT_EQ(ballView->enter.collider, paddle);
    // The ball is at rest without gravity, so the relative velocity is the paddle's own 5 m/s.
    EXPECT_NEAR(ballView->enter.relativeVelocity.x, kSpeed, 0.5f);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_GT(ball->GetTransform().Position().x, 0.5f) << "the paddle pushed the ball on";
}

TEST_F(PhysicsContacts, BodyObjectHearsWhatItsChildCollidersTouch) {
    Logged(Box("zone", {0, 0, 0}, {2, 2, 2}, Layers::Default, true));
    GameObject* npc = Place("npc", {0, 0, 0});
    npc->AddComponent<ContactLog>();
    npc->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* hand = Place("hand", {0, 0, 0});
    hand->SetParent(npc);
    hand->AddComponent<SphereCollider>();
    hand->AddComponent<ContactLog>();
    world.Step(0.02f);
    // Both the object with the collider and the one with the body hear of the zone. The zone in
    // turn is told of the collider's object, "hand", not of the body's.
    EXPECT_EQ(HeardBy("hand"), (Lines{"TriggerEnter zone"}));
    EXPECT_EQ(HeardBy("npc"), (Lines{"TriggerEnter zone"}));
    EXPECT_EQ(HeardBy("zone"), (Lines{"TriggerEnter hand"}));
}

TEST_F(PhysicsContacts, TriggerMadeSolidEndsOneContactAndStartsTheOther) {
    auto* block = Logged(Box("block", {0, 0, 0}, {2, 2, 2}, Layers::Default, true));
    // Only 0.9 from the block's centre, inside its 1 m half width, so the two overlap both before
    // and after the change.
    auto* ball = Sphere("ball", {0.9f, 0, 0});
    Body(ball, false, false);
    world.Step(0.02f);
    block->IsTrigger = false;
    world.Step(0.02f);
    // The order matters: the trigger contact has to end before the collision begins, and the pair
    // must not turn from one kind into the other without an Exit.
    EXPECT_EQ(HeardBy("block"), (Lines{"TriggerEnter ball", "TriggerExit ball", "CollisionEnter ball"}));
}

// A collider that goes takes its ignore pairs with it, whichever side of
// each pair it is on, and leaves the pairs of others alone.
TEST(PhysicsIgnorePairs, AColliderThatGoesTakesItsPairsFromEitherSide) {
    World world;
    BoxCollider* boxes[4];
    for (BoxCollider*& box : boxes) box = GameObject::Create("box")->AddComponent<BoxCollider>();
    // A filter of its own, apart from the one the world uses, so only the pairs entered here are
    // in it.
    CollisionFilter filter;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) filter.IgnorePair(*boxes[a], *boxes[b], true);
    // Box 1 is the second of the pair (0,1) and the first of (1,2) and (1,3), so both sides are
    // covered. The pairs (0,2), (0,3) and (2,3) must remain.
    filter.Forget(*boxes[1]);
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_EQ(filter.PairIgnored(*boxes[b], *boxes[a]), a != 1 && b != 1) << a << " and " << b;
}

TEST_F(PhysicsContacts, IgnoredPairPassesThroughAndCanBeRestored) {
    auto* floor = Floor();
    auto* ball = Logged(Sphere("ball", {0, 1, 0}));
    Rigidbody* body = Body(ball, false);

    Physics::IgnoreCollision(*ball, *floor);
    // Set as ball and floor, asked as floor and ball.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*floor, *ball));
    Steps(world, 50);
    EXPECT_LT(ball->GetTransform().Position().y, -1);
    EXPECT_TRUE(HeardBy("ball").empty());

    Physics::IgnoreCollision(*ball, *floor, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*ball, *floor));
    ball->GetTransform().SetPosition({0, 1, 0});
    // Clears the speed gained while falling through, so the second drop starts from rest.
    body->SetVelocity({0, 0, 0});
    Steps(world, 60);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f);

    // Ignoring a pair that is already touching ends the contact at once.
    g_heard.clear();
    Physics::IgnoreCollision(*floor, *ball);
    Steps(world, 10);
    EXPECT_LT(ball->GetTransform().Position().y, 0.4f);
    // The Exit has to be the last thing heard, with no Stay after it although the ball is still
    // sinking through the floor.
    EXPECT_EQ(HeardBy("ball").back(), "CollisionExit floor");
}

// The ball and floor layers say where the two objects are; ignoreA and ignoreB name the pair that
// is switched off, which need not be the same.
struct LayerCase {
    const char* name;
    int ballLayer;
    int floorLayer;
    int ignoreA, ignoreB;
    bool lands;
};

class LayerMatrix : public PhysicsContacts, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrix, IgnoredLayerPairsDoNotCollide) {
    const LayerCase& c = GetParam();
    // Ignored before the floor and ball exist, so objects created later must respect it as well.
    Physics::IgnoreLayerCollision(c.ignoreA, c.ignoreB);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(c.ignoreB, c.ignoreA));
    Floor(c.floorLayer);
    auto* ball = Sphere("ball", {0, 1, 0}, 0.5f, c.ballLayer);
    Body(ball, false);
    Steps(world, 40);
    // A landed ball rests with its centre at 0.5 and one that fell through is far below, so 0.4
    // separates the two.
    EXPECT_EQ(ball->GetTransform().Position().y > 0.4f, c.lands);

    // Restored at run time: a ball that fell through lands once back above.
    Physics::IgnoreLayerCollision(c.ignoreA, c.ignoreB, false);
    ball->GetTransform().SetPosition({0, 1, 0});
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    Steps(world, 40);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f);
}

// OtherPairIgnored is the control: switching off NPCs against Player must leave NPCs against the
// world alone. SameLayer covers a layer ignored against itself.
INSTANTIATE_TEST_SUITE_P(
    Physics, LayerMatrix,
    ::testing::Values(
        LayerCase{"NpcsThroughWorld", Layers::NPCs, Layers::WorldCollision, Layers::NPCs, Layers::WorldCollision, false},
        LayerCase{"OtherPairIgnored", Layers::NPCs, Layers::WorldCollision, Layers::NPCs, Layers::Player, true},
        LayerCase{"SameLayer", Layers::Player, Layers::Player, Layers::Player, Layers::Player, false},
        LayerCase{"OrderDoesNotMatter", Layers::NPCs, Layers::WorldCollision, Layers::WorldCollision, Layers::NPCs,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsContacts, LayerOutsideRangeIsLoggedAndIgnored) {
    int errors = 0;
    int observer = Log::AddObserver([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    Physics::IgnoreLayerCollision(40, 1);
    // Asking about a layer out of range answers false and logs an error too, which makes two
    // errors with the call above.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 1));
    // The observer refers to the local counter, so it is removed before that goes out of scope.
    Log::RemoveObserver(observer);
    EXPECT_EQ(errors, 2);
}

TEST_F(PhysicsContacts, SceneUnloadEndsContactsQuietlyAndFreesBulletObjects) {
    SceneManager::SetSceneList({"PhysicsEmpty"});
    auto* zone = Logged(Box("zone", {0, 0, 0}, {2, 2, 2}, Layers::Default, true));
    // The zone outlives the load and the ball does not, which leaves a listener that would hear an
    // Exit if one were sent.
    zone->GetGameObject().SetKeepAcrossLoads(true);
    auto* ball = Sphere("ball", {0, 0, 0});
    Body(ball, true);
    world.Step(0.02f);
    ASSERT_EQ(HeardBy("zone"), (Lines{"TriggerEnter ball"}));

    SceneManager::LoadScene("PhysicsEmpty");
    Steps(world, 3);  // the load happens at the end of the first
    // The first step still gives a Stay before the load at its end. After that the ball is gone
    // without an Exit, and only the zone's object is left.
    EXPECT_EQ(HeardBy("zone"), (Lines{"TriggerEnter ball", "TriggerStay ball"}));
    EXPECT_EQ(PhysicsSystem::Current().ContactPairCount(), 0u);
    EXPECT_EQ(PhysicsSystem::Current().NativeObjectCount(), 1);
}

TEST(PhysicsTeardown, WorldTeardownSendsNoExits) {
    // No fixture clears the log here, so the test does it.
    g_heard.clear();
    {
        // The inner scope destroys the World before the check, so an Exit sent during teardown
        // would show up in the log.
        World world;
        Logged(Box("zone", {0, 0, 0}, {2, 2, 2}, Layers::Default, true));
        Body(Sphere("ball", {0, 0, 0}), true);
        world.Step(0.02f);
    }
    EXPECT_EQ(HeardBy("zone"), (Lines{"TriggerEnter ball"}));
}

}  // namespace

// The first side ends the pair in its Enter: the second still hears of the
// contact as it was, not of storage the ending let go.
TEST(PhysicsContactsEnded, SideEndingThePairInItsEnterLeavesTheOtherItsContacts) {
    struct Ender : Behaviour {
        ZS_COMPONENT(Ender)
        Collider* victim = nullptr;
        // Disabling the ball's collider here takes the pair away while its notifications are still
        // being sent.
        void OnCollisionEnter(const Collision&) override { victim->SetEnabled(false); }
    };
    struct Keeper : Behaviour {
        ZS_COMPONENT(Keeper)
        Collision enter;
        void OnCollisionEnter(const Collision& c) override { enter = c; }
    };
    World world;
    auto* floor = Floor();
    auto* ball = Sphere("ball", {0, 2, 0});
    Body(ball, false);
    floor->GetGameObject().AddComponent<Ender>()->victim = ball;
    // Keeper sits on the ball, whose collider is the one being disabled, so it must still be told
    // of a contact that has already ended.
    auto* kept = ball->GetGameObject().AddComponent<Keeper>();
    for (int i = 0; i < 100 && !kept->enter.collider; ++i) world.Step(0.02f);
    ASSERT_EQ(kept->enter.collider, floor);
    // The contact points and the upward normal must be the same as in an undisturbed landing.
    ASSERT_FALSE(kept->enter.contacts.empty());
    EXPECT_EQ(kept->enter.contacts[0].thisCollider, ball);
    EXPECT_NEAR(kept->enter.contacts[0].normal.y, 1, 1e-3);
}

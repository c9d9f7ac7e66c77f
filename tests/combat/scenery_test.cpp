// Background walkers and the scenery behaviours.

#include "combat/scenery/animator_parameters.h"
#include "combat/scenery/follow.h"
#include "combat/scenery/player_mover.h"
#include "combat/scenery/ramp_down_particle.h"
#include "combat/scenery/texture_changer.h"
#include "combat/wandering/ai_move_use_nav_mesh_agent.h"

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/kit/kit_relocator.h"
#include "platform/navigation.h"
#include "platform/render.h"
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace Engine;

namespace {

constexpr float kFrame = 0.05f;

class SceneryTest : public ::testing::Test {
protected:
    // Steps the world in whole frames until the given time is used up. The small slack absorbs
    // rounding in the running sum: after twenty additions of 0.05, t may sit just under 1, and
    // without the slack Run(1) would then take a 21st step.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
    }
    // A 20 × 20 walkable floor centred on the origin.
    void Floor() {
        GameObject* floor = GameObject::Create("Floor");
        floor->AddComponent<NavMeshSource>()->Size = {20, 0.2f, 20};
        // ASSERT_TRUE returns only from this helper, so a failed build is reported but the calling
        // test still goes on.
        ASSERT_TRUE(NavMesh::Build());
    }
    // gtest builds a new fixture for every test, so each one starts with a World of its own.
    World world;
};

}  // namespace

TEST_F(SceneryTest, WalkersStayPutFarFromTheMeshAndWanderWithinRange) {
    Floor();
    // More than 5 off the mesh: the nearest point is its own position.
    EXPECT_EQ(AIMoveUseNavMeshAgent::FindClosePosOnNavmesh({40, 0, 40}), Vec3(40, 0, 40));
    // The floor ends at x = 10, so this point lies 2 outside it, within the 5 that still snaps to
    // the mesh.
    const Vec3 near = AIMoveUseNavMeshAgent::FindClosePosOnNavmesh({12, 0, 0});
    EXPECT_GT(near.x, 9);  // the mesh edge, kept an agent radius in from the floor's
    EXPECT_LT(near.x, 10);

    GameObject* origin = GameObject::Create("origin");
    int lowest = 0, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vec3 p = AIMoveUseNavMeshAgent::FindPosByRandom(origin->GetTransform());
        // The casts cut toward zero: -29.5 would count as -29, so lowest reaches -30 only if a
        // coordinate is -30 or below. Each draw adds two coordinates, 4,000 in all, which makes
        // missing either end of the range very unlikely.
        lowest = std::min({lowest, static_cast<int>(p.x), static_cast<int>(p.z)});
        highest = std::max({highest, static_cast<int>(p.x), static_cast<int>(p.z)});
        EXPECT_EQ(p.y, 0);
    }
    // The range is half-open: -30 can come up, 30 can't.
    EXPECT_EQ(lowest, -30);
    EXPECT_EQ(highest, 29);

    GameObject* walker = GameObject::Create("walker");
    walker->GetTransform().SetPosition({2, 0, 2});
    walker->AddComponent<NavMeshAgent>();
    auto* wander = walker->AddComponent<AIMoveUseNavMeshAgent>();
    Run(0.1f);
    EXPECT_TRUE(wander->agent->IsOnNavMesh());
    const Vec3 firstGoal = wander->agent->Destination();
    EXPECT_LE(std::abs(firstGoal.x), 10.5f);  // a point on the floor, or an off-mesh one kept as it was
    Run(20);
    EXPECT_NE(walker->GetTransform().Position(), Vec3(2, 0, 2));
}

TEST_F(SceneryTest, TextureChangerPicksFromItsListAndLeavesAnEmptyListAlone) {
    GameObject* body = GameObject::Create("body");
    auto* renderer = body->AddComponent<MeshRenderer>();
    auto original = std::make_shared<Texture2D>(2, 2);
    renderer->Texture = original;
    GameObject* prop = GameObject::Create("prop");
    // Kept inactive until body is set, so the changer first wakes with its target in place.
    prop->SetActive(false);
    auto* changer = prop->AddComponent<TextureChanger>();
    changer->body = body;
    prop->SetActive(true);
    Run(kFrame);
    EXPECT_EQ(renderer->Texture.Get(), original.get());

    auto red = std::make_shared<Texture2D>(1, 1, Color{1, 0, 0, 1});
    auto blue = std::make_shared<Texture2D>(1, 1, Color{0, 0, 1, 1});
    changer->Textures = {TextureRef(red), TextureRef(blue)};
    std::set<const Texture2D*> seen;
    for (int i = 0; i < 40; ++i) {
        // Every switch off and on makes the changer pick again. No frame runs in between, so the
        // pick has to happen within SetActive itself.
        prop->SetActive(false);
        prop->SetActive(true);
        seen.insert(renderer->Texture.Get());
    }
    // Equality checks both directions: each listed texture turned up, and the original was never
    // left in place after a switch.
    EXPECT_EQ(seen, (std::set<const Texture2D*>{red.get(), blue.get()}));
}

TEST_F(SceneryTest, RampDownStartsLateThenFadesOut) {
    GameObject* smoke = GameObject::Create("smoke");
    smoke->SetActive(false);
    auto* emitter = smoke->AddComponent<ParticleEmitter>();
    emitter->MinEmission = 10;
    emitter->MaxEmission = 20;
    auto* ramp = smoke->AddComponent<rampDownParticle>();
    ramp->delayTime = 2;
    ramp->delayPlusTime = 1;
    smoke->SetActive(true);
    Run(1.9f);
    EXPECT_FALSE(emitter->Emit);
    // Brings the clock to about 2.1 s, just past delayTime. Fading waits for delayPlusTime as
    // well, until about 3 s, so the emitter is on at full strength here.
    Run(0.2f);
    EXPECT_TRUE(emitter->Emit);
    EXPECT_FLOAT_EQ(emitter->MaxEmission, 20);  // not fading yet
    // Now at about 3.6 s, inside the fade; the 2 s that follow are enough for it to reach zero.
    Run(1.5f);
    EXPECT_LT(emitter->MaxEmission, 20);
    Run(2);
    EXPECT_FLOAT_EQ(emitter->MaxEmission, 0);
}

TEST_F(SceneryTest, RandomAnimSetsOnlyIndexesWithinItsRangeAndSetParameterBothEnds) {
    auto controller = AnimatorController::FromJson(
        R"({"Parameters": [{"Name": "Idle", "Type": "Float"}], "States": [{"Name": "A"}], "DefaultState": "A"})", "test");
    ASSERT_TRUE(controller);
    GameObject* zombie = GameObject::Create("zombie");
    auto* animator = zombie->AddComponent<Animator>();
    animator->SetController(std::shared_ptr<const AnimatorController>(controller));
    // The behaviour is a plain object whose callback is called by hand, so no state change or
    // world step is needed to trigger it.
    RandomAnim pick;
    pick.IndexName = "Idle";
    pick.Range = 3;
    std::set<float> seen;
    for (int i = 0; i < 100; ++i) {
        pick.OnStateEnter(*animator);
        seen.insert(animator->GetFloat("Idle"));
    }
    // Range is exclusive: with 3, the picks are 0, 1 and 2, and a 3 would fail the comparison.
    EXPECT_EQ(seen, (std::set<float>{0, 1, 2}));

    SetParameter set;
    set.Parametername = "Idle";
    // Both values lie outside the 0 to 2 left by the picks above, so neither check can pass on a
    // stale parameter.
    set.EnterValue = 5;
    set.ExitValue = -1;
    set.OnStateEnter(*animator);
    EXPECT_FLOAT_EQ(animator->GetFloat("Idle"), 5);
    set.OnStateExit(*animator);
    EXPECT_FLOAT_EQ(animator->GetFloat("Idle"), -1);
}

TEST_F(SceneryTest, FollowRestartsItsTweenOnlyWhenTheTargetMoves) {
    GameObject* target = GameObject::Create("target");
    target->GetTransform().SetPosition({4, 0, 0});
    GameObject* follower = GameObject::Create("follower");
    follower->SetActive(false);
    follower->AddComponent<Follow>()->target = target;
    follower->SetActive(true);
    // One second falls in the middle of the tween, hence the loose bounds; by 2.5 s it must have
    // arrived.
    Run(1);
    const float halfway = follower->GetTransform().Position().x;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 4);
    Run(1.5f);
    EXPECT_NEAR(follower->GetTransform().Position().x, 4, 1e-3f);  // standing target: the tween ran out, no restart
    // Only z changes, so the final x of 4 shows that the new tween starts from where the follower
    // stands.
    target->GetTransform().SetPosition({4, 0, 6});
    Run(2.5f);
    EXPECT_NEAR(follower->GetTransform().Position().z, 6, 1e-3f);
    EXPECT_NEAR(follower->GetTransform().Position().x, 4, 1e-3f);
}

TEST_F(SceneryTest, PlayerMoverBecomesTheRelocatorsTarget) {
    auto* relocator = GameObject::Create("relocator")->AddComponent<Kit::KitRelocator>();
    GameObject* mover = GameObject::Create("mover");
    mover->AddComponent<PlayerMover>();
    Run(kFrame);
    EXPECT_EQ(relocator->targetPosition.Get(), mover);
}

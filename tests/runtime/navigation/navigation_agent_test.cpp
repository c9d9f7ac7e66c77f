/*
 * Tests how navigation agents join a built mesh, plan and walk paths, halt, warp, turn and leave
 * the crowd. The tests share the fixture's floor with its obstacle at the origin: they add agents,
 * give them destinations, step the world in 0.02 s frames and then compare positions and path
 * state. An agent has to be enabled and on the mesh before it accepts a destination, so the order
 * of building, adding and enabling matters. Checks made without a step in between cover effects
 * that must show at once.
 */
#include "navigation_fixture.h"

#include "runtime/navigation/navigation_system.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {

const Vec3 kStart{-6, 0, 0};
const Vec3 kTarget{6, 0, 0};  // straight through the obstacle at the origin

class NavigationAgentTest : public NavigationTest {
protected:
    // The position is set before the component is added, so the agent first looks for the mesh
    // where the object stands and not at the origin.
    NavMeshAgent* AddAgent(const Vec3& position, const std::string& name = "Agent") {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<NavMeshAgent>();
    }

    static Vec3 PositionOf(const NavMeshAgent* agent) { return agent->GetTransform().Position(); }
    // Asks the runtime system itself, so a test can tell that an agent really left the crowd and
    // does not merely report itself as disabled.
    int CrowdCount() { return world.Get<NavigationSystem>().Agents().CrowdCount(); }

    // Steps until the agent has arrived (or `seconds` pass); answers whether it did.
    bool WalkUntilArrived(NavMeshAgent* agent, float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            world.Step(0.02f);
            // A pending path has no walked-out distance yet, so both conditions are needed. The
            // comparison is strict: with a StoppingDistance of zero it could not succeed, which is
            // why callers set 0.5 first.
            if (!agent->PathPending() && agent->RemainingDistance() < agent->StoppingDistance) return true;
        }
        return false;
    }
};

TEST_F(NavigationAgentTest, WalksAroundTheObstacleToItsTarget) {
    BuildFloorWithObstacle();
    NavMeshAgent* agent = AddAgent(kStart);
    agent->StoppingDistance = 0.5f;
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(kTarget));
    // Until the path is known the remaining distance is never below the straight line.
    EXPECT_TRUE(agent->PathPending());
    EXPECT_GE(agent->RemainingDistance(), 12 - 0.01f);

    // Larger than any distance to the box on a 40 m floor, so the first frame replaces it.
    float nearestToObstacle = 100;
    float seconds = 0;
    while (seconds < 15 && !(agent->RemainingDistance() < agent->StoppingDistance && !agent->PathPending())) {
        world.Step(0.02f);
        seconds += 0.02f;
        Vec3 p = PositionOf(agent);
        // Each axis keeps only what exceeds the 2 m half width, so the length is the distance to
        // the box. At (3, 3) that is (1, 1), about 1.41 m; at (1, 3) it is (0, 1), 1 m; inside the
        // box it is 0.
        Vec2 outside = glm::max(glm::abs(Vec2(p.x, p.z)) - 2.0f, 0.0f);  // beyond the 4 x 4 m box
        nearestToObstacle = std::min(nearestToObstacle, glm::length(outside));
        EXPECT_NEAR(p.y, 0, 0.05f);
    }
    EXPECT_LT(agent->RemainingDistance(), agent->StoppingDistance);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_LT(glm::distance(PositionOf(agent), kTarget), 0.6f);
    // The detour is longer than the 12 m straight line, and the body never touched the box.
    EXPECT_GT(seconds, 12 / agent->Speed);
    // The measured point is the agent's centre, so it should stay about one radius from the walls;
    // 0.1 m of slack is allowed.
    EXPECT_GT(nearestToObstacle, agent->Radius - 0.1f);

    // Arrived agents stand still.
    StepSeconds(1);
    // The loop above ends as the stopping distance is crossed, when the agent may still be moving.
    // The extra second lets it settle before its rest position is taken.
    Vec3 rested = PositionOf(agent);
    StepSeconds(1);
    EXPECT_LT(glm::distance(PositionOf(agent), rested), 1e-4f);
}

TEST_F(NavigationAgentTest, SettingTheSameDestinationAgainKeepsThePath) {
    BuildFloorWithObstacle();
    NavMeshAgent* agent = AddAgent(kStart);
    agent->StoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination(kTarget));
    world.Step(0.02f);
    ASSERT_TRUE(agent->HasPath());
    ASSERT_TRUE(agent->SetDestination(kTarget));
    // No step has run since the second call, so a pending path here would mean that the same
    // target had been planned again.
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    ASSERT_TRUE(agent->SetDestination({6, 0, 3}));  // a new one is planned afresh
    EXPECT_TRUE(agent->PathPending());
    EXPECT_TRUE(WalkUntilArrived(agent, 15));
}

TEST_F(NavigationAgentTest, ArrivesWithoutAStoppingDistanceToo) {
    BuildFloorWithObstacle();
    // The obstacle reaches only to z = 2, so at z = 5 the way is a straight 12 m. Covering it in
    // the six seconds below takes an average of at least 2 m/s.
    NavMeshAgent* agent = AddAgent({-6, 0, 5});
    agent->Acceleration = 60;
    ASSERT_TRUE(agent->SetDestination({6, 0, 5}));
    StepSeconds(6);
    EXPECT_LT(glm::distance(PositionOf(agent), Vec3(6, 0, 5)), 0.05f);
    EXPECT_LT(agent->RemainingDistance(), 0.05f);
    EXPECT_LT(glm::length(agent->Velocity()), 1e-4f);
}

TEST_F(NavigationAgentTest, StoppedAgentHaltsKeepingItsPathAndResumes) {
    BuildFloorWithObstacle();
    NavMeshAgent* agent = AddAgent(kStart);
    agent->StoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination(kTarget));
    StepSeconds(1);
    agent->SetIsStopped(true);
    EXPECT_TRUE(agent->IsStopped());
    StepSeconds(1);  // slows to a halt
    Vec3 halted = PositionOf(agent);
    StepSeconds(2);
    EXPECT_LT(glm::distance(PositionOf(agent), halted), 1e-4f);
    EXPECT_TRUE(agent->HasPath());
    // A distance still above the stopping distance shows that the agent was halted on its way and
    // had not simply arrived.
    EXPECT_GT(agent->RemainingDistance(), agent->StoppingDistance);

    agent->SetIsStopped(false);
    EXPECT_TRUE(WalkUntilArrived(agent, 15));
}

TEST_F(NavigationAgentTest, TimeScaleZeroFreezesAgents) {
    BuildFloorWithObstacle();
    NavMeshAgent* agent = AddAgent(kStart);
    agent->StoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination(kTarget));
    StepSeconds(1);
    Time::SetTimeScale(0);
    Vec3 frozen = PositionOf(agent);
    Quat facing = agent->GetTransform().Rotation();
    StepSeconds(2);
    // Compared exactly: with no scaled time passing, the agent may not drift or turn at all.
    EXPECT_EQ(PositionOf(agent), frozen);
    EXPECT_EQ(agent->GetTransform().Rotation(), facing);

    Time::SetTimeScale(1);
    EXPECT_TRUE(WalkUntilArrived(agent, 15));
}

TEST_F(NavigationAgentTest, WarpMovesOntoTheMeshAndDropsThePath) {
    BuildFloorWithObstacle();
    NavMeshAgent* agent = AddAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kTarget));
    StepSeconds(0.5f);

    ASSERT_TRUE(agent->Warp({10, 0.5f, 10}));
    EXPECT_LT(glm::distance(PositionOf(agent), Vec3(10, 0, 10)), 0.05f);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0);
    StepSeconds(1);
    // Walking on after the warp would show that the old destination had survived it.
    EXPECT_LT(glm::distance(PositionOf(agent), Vec3(10, 0, 10)), 1e-4f);

    // Points away from the mesh (far off, or on the obstacle's top) refuse; the agent stays.
    for (Vec3 away : {Vec3(100, 0, 100), Vec3(0, 2, 0)}) {
        EXPECT_FALSE(agent->Warp(away));
        EXPECT_LT(glm::distance(PositionOf(agent), Vec3(10, 0, 10)), 1e-4f);
        EXPECT_TRUE(agent->IsOnNavMesh());
    }
}

TEST_F(NavigationAgentTest, DisabledOrDestroyedAgentsLeaveTheCrowd) {
    BuildFloorWithObstacle();
    NavMeshAgent* agent = AddAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kTarget));
    StepSeconds(0.5f);
    ASSERT_EQ(CrowdCount(), 1);

    agent->SetEnabled(false);
    // Leaving the crowd is checked with no step in between, so disabling has to take effect inside
    // the call.
    EXPECT_EQ(CrowdCount(), 0);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->SetDestination(kTarget));
    Vec3 left = PositionOf(agent);
    StepSeconds(1);
    // The object keeps its place while disabled; the later SetEnabled(true) rejoins the crowd from
    // here.
    EXPECT_EQ(PositionOf(agent), left);

    agent->SetEnabled(true);  // back where it stands, with no path
    EXPECT_EQ(CrowdCount(), 1);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());

    Destroy(&agent->GetGameObject());
    // Destruction gets a frame to take effect, unlike the switch to disabled above.
    world.Step(0.02f);
    EXPECT_EQ(CrowdCount(), 0);
}

TEST_F(NavigationAgentTest, AgentsArePlacedWhenAMeshIsBuiltAndReplacedWhenRebuilt) {
    NavMeshAgent* early = AddAgent({5, 0.3f, 5}, "Early");  // before any mesh
    EXPECT_FALSE(early->IsOnNavMesh());
    EXPECT_FALSE(early->SetDestination(kTarget));
    EXPECT_TRUE(Warned("'Early': SetDestination needs a NavMeshAgent that is on the navigation mesh"));

    BuildFloorWithObstacle();
    // Building alone places the waiting agent, without a step, and brings it down from y = 0.3 to
    // the floor.
    EXPECT_TRUE(early->IsOnNavMesh());
    EXPECT_LT(glm::distance(PositionOf(early), Vec3(5, 0, 5)), 0.05f);

    NavMeshAgent* walker = AddAgent(kStart, "Walker");
    walker->StoppingDistance = 0.5f;
    ASSERT_TRUE(walker->SetDestination(kTarget));
    StepSeconds(1);
    ASSERT_TRUE(NavMesh::Build());  // walking on: the destination survives the rebuild
    EXPECT_TRUE(walker->IsOnNavMesh());
    EXPECT_TRUE(WalkUntilArrived(walker, 15));
}

TEST_F(NavigationAgentTest, AgentsFarFromTheMeshAreOffItUntilMovedOntoIt) {
    BuildFloorWithObstacle();
    NavMeshAgent* agent = AddAgent({100, 0, 100}, "Stray");
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_TRUE(Warned("'Stray': the NavMeshAgent is not close enough to the navigation mesh"));
    EXPECT_FALSE(agent->SetDestination(kTarget));
    StepSeconds(0.1f);
    // An agent off the mesh is left exactly where its transform put it, even while the world
    // steps.
    EXPECT_EQ(PositionOf(agent), Vec3(100, 0, 100));

    // Code that moves an agent's object places the agent there.
    agent->GetTransform().SetPosition({-10, 0.2f, -10});
    // The move is made through the transform, so the agent gets a step in which to notice it.
    world.Step(0.02f);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_LT(glm::distance(PositionOf(agent), Vec3(-10, 0, -10)), 0.05f);
    // A destination far from the mesh is refused.
    EXPECT_FALSE(agent->SetDestination({0, 0, 60}));
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationAgentTest, TurnsToFaceWhereItWalksOnlyWhenAskedTo) {
    BuildFloorWithObstacle();
    // The same walk runs twice, and only the flag differs between the rounds.
    for (bool updateRotation : {true, false}) {
        NavMeshAgent* agent = AddAgent({-10, 0, -10});
        agent->UpdateRotation = updateRotation;
        agent->AngularSpeed = 720;
        agent->GetTransform().SetEulerAngles({0, 180, 0});  // facing -Z
        ASSERT_TRUE(agent->SetDestination({10, 0, -10}));   // along +X
        StepSeconds(1);
        Vec3 forward = agent->GetTransform().Forward();
        if (updateRotation) {
            // The dot product of two unit vectors is the cosine of the angle between them, so 0.99
            // allows about 8 degrees. The quarter turn from -Z to +X must be done within the
            // second, with the agent still moving, since a zero velocity cannot be normalized.
            EXPECT_GT(glm::dot(forward, glm::normalize(agent->Velocity())), 0.99f);
        } else {
            EXPECT_NEAR(forward.z, -1, 1e-4f);
        }
        // The first agent is removed before the next round, which starts at the same spot and
        // would otherwise share the crowd with it.
        Destroy(&agent->GetGameObject());
        world.Step(0.02f);
    }
}

TEST_F(NavigationAgentTest, CrowdGrowsToHoldEveryAgent) {
    BuildFloorWithObstacle();
    std::vector<NavMeshAgent*> agents;
    // A grid of ten by ten, 1.5 m apart: agent 23 is in column 3 of row 2, at x = -10.5 and z = 8.
    // The whole grid lies on the floor and clear of the obstacle.
    for (int i = 0; i < 100; ++i) agents.push_back(AddAgent({-15.0f + (i % 10) * 1.5f, 0, 5.0f + (i / 10) * 1.5f}));
    for (NavMeshAgent* agent : agents) ASSERT_TRUE(agent->SetDestination({10, 0, -10}));
    StepSeconds(0.5f);
    EXPECT_EQ(CrowdCount(), 100);
    for (NavMeshAgent* agent : agents) {
        EXPECT_TRUE(agent->IsOnNavMesh());
        EXPECT_TRUE(agent->HasPath());
    }
}

// Agents leave and join in any order; those that stay keep walking.
TEST_F(NavigationAgentTest, AgentsLeavingAndRejoiningInAnyOrderLeaveTheOthersWalking) {
    BuildFloorWithObstacle();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 5; ++i) {
        // The agents start in parallel lanes 2 m apart, at z = -4, -2, 0, 2 and 4, each with its
        // target in its own lane.
        agents.push_back(AddAgent({-6, 0, -4.0f + 2 * i}, "Agent " + std::to_string(i)));
        ASSERT_TRUE(agents.back()->SetDestination({6, 0, -4.0f + 2 * i}));
    }
    StepSeconds(0.5f);
    // The order is neither rising nor falling, so agents are taken from the middle and the front
    // of the group. Agents 2 and 4 remain.
    for (int leaving : {1, 3, 0}) agents[leaving]->SetEnabled(false);
    EXPECT_EQ(CrowdCount(), 2);
    Vec3 before2 = PositionOf(agents[2]), before4 = PositionOf(agents[4]);
    StepSeconds(0.5f);
    EXPECT_GT(glm::distance(PositionOf(agents[2]), before2), 0.5f);
    EXPECT_GT(glm::distance(PositionOf(agents[4]), before4), 0.5f);
    for (int joining : {3, 0, 1}) agents[joining]->SetEnabled(true);
    EXPECT_EQ(CrowdCount(), 5);
    // Disabling dropped its path, so a rejoined agent needs a destination before it walks again.
    ASSERT_TRUE(agents[0]->SetDestination({6, 0, -4}));
    Vec3 before0 = PositionOf(agents[0]);
    StepSeconds(0.5f);
    EXPECT_GT(glm::distance(PositionOf(agents[0]), before0), 0.5f);
}

// The distance is worked out once per crowd state: it follows the walk frame
// by frame and a new destination at once.
TEST_F(NavigationAgentTest, RemainingDistanceFollowsTheWalkAndANewDestination) {
    BuildFloorWithObstacle();
    NavMeshAgent* agent = AddAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kTarget));
    StepSeconds(0.2f);
    ASSERT_TRUE(agent->HasPath());
    float earlier = agent->RemainingDistance();
    EXPECT_EQ(agent->RemainingDistance(), earlier);
    StepSeconds(0.5f);
    float later = agent->RemainingDistance();
    // Half a second has to shorten the way by more than 0.5 m, an average above 1 m/s.
    EXPECT_LT(later, earlier - 0.5f);
    ASSERT_TRUE(agent->SetDestination({-6, 0, 6}));
    // No step has run since the new destination, so its path is still pending and the straight
    // line is the expected answer. A value kept from the old path would fail here.
    EXPECT_NEAR(agent->RemainingDistance(), glm::distance(PositionOf(agent), Vec3(-6, 0, 6)), 0.1f);
    agent->ResetPath();
    EXPECT_EQ(agent->RemainingDistance(), 0);
}

}  // namespace

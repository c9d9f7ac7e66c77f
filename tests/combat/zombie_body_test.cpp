// The zombie templates: articulated bodies of flesh parts, posed by the walk
// and the crawl, and what a zombie missing a part it needs does.

#include "combat/zombies/zombie_body.h"
#include "platform/kit/kit_waypoint_group.h"
#include "runtime/physics/physics_system.h"
#include "tests/support/log_capture.h"
#include "zombie_fixture.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

using namespace ZombieTest;

namespace {

class ZombieBodyTest : public ZombieWorld {
protected:
    ZombieBodyTest() { BakeMesh(); }
    static GameObject* FromTemplate(const char* path, Vec3 at) {
        GameObject* original = LoadTemplate(path);
        EXPECT_NE(original, nullptr) << path;
        if (!original) return nullptr;
        GameObject* zombie = Instantiate(*original, at, Quat(1, 0, 0, 0));
        zombie->SetActive(true);
        return zombie;
    }
};

TEST_F(ZombieBodyTest, BothModelsAreFleshPartsOnTheNpcLayerWithTheHeadCountingMost) {
    for (const char* path : {"Zombies/enemy1", "Zombies/enemy2"}) {
        SCOPED_TRACE(path);
        GameObject* zombie = FromTemplate(path, {0, 0, 5});
        ASSERT_NE(zombie, nullptr);
        auto parts = zombie->GetComponentsInChildren<LocationDamage>();
        ASSERT_EQ(parts.size(), 10u);
        float most = 0;
        for (LocationDamage* part : parts) {
            GameObject& object = part->GetGameObject();
            EXPECT_EQ(object.GetTransform().Parent(), &zombie->GetTransform()) << "aimed at as Zombie/" << object.Name();
            EXPECT_EQ(object.Layer(), Layers::NPCs);
            EXPECT_EQ(object.Tag(), "Flesh");
            EXPECT_NE(object.GetComponent<Collider>(), nullptr);
            EXPECT_EQ(part->AIComponent.Get(), zombie->GetComponent<AI>());
            if (object.Name() != "Head") most = std::max(most, part->damageMultiplier);
        }
        auto* head = zombie->GetTransform().Find("Head");
        ASSERT_NE(head, nullptr);
        EXPECT_GT(head->GetGameObject().GetComponent<LocationDamage>()->damageMultiplier, most);
        EXPECT_GT(head->Position().y, 1.4f) << "the head sits on top";
    }
}

// While alive the ten parts are one compound in the physics world (one
// entry for the broadphase); a shot still finds the part it struck, and at
// death each part has a body of its own again.
TEST_F(ZombieBodyTest, ALivingZombieIsOneCollisionObjectWhoseShotsFindTheirPart) {
    const int before = PhysicsSystem::Current().NativeObjectCount();
    GameObject* zombie = FromTemplate("Zombies/enemy1", {0, 0, 6});
    ASSERT_NE(zombie, nullptr);
    Run(0.1f);
    EXPECT_EQ(PhysicsSystem::Current().NativeObjectCount(), before + 1);
    for (const char* name : {"Head", "Torso", "LowerLeg_R"}) {
        Transform* part = zombie->GetTransform().Find(name);
        ASSERT_NE(part, nullptr);
        const Vec3 from = part->Position() + Vec3(0, 0, -4);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(from, {0, 0, 1}, hit, 8, 1 << Layers::NPCs)) << name;
        EXPECT_EQ(hit.gameObject, &part->GetGameObject()) << name;
        EXPECT_EQ(hit.rigidbody, part->GetGameObject().GetComponent<Rigidbody>()) << name;
    }
    zombie->GetTransform().Find("Head")->GetGameObject().GetComponent<LocationDamage>()->ApplyDamage(
        100, {0, 0, 1}, {0, 1.6f, 0}, &player->GetTransform(), true, false);
    Run(1);
    EXPECT_EQ(PhysicsSystem::Current().NativeObjectCount(), before + 10);
}

TEST_F(ZombieBodyTest, TheLegsSwingWhileTheZombieRuns) {
    GameObject* zombie = FromTemplate("Zombies/enemy1", {0, 0, 8});
    ASSERT_NE(zombie, nullptr);
    Transform* foot = zombie->GetTransform().Find("LowerLeg_L");
    ASSERT_NE(foot, nullptr);
    Run(1.5f);  // it looks about, then runs
    float low = 1e9f, high = -1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        Run(kFrame);
        low = std::min(low, foot->LocalPosition().z);
        high = std::max(high, foot->LocalPosition().z);
    }
    EXPECT_GT(high - low, 0.2f) << "the stride swings the foot back and forth";
}

// Far from the player a zombie costs less: out of view it is posed every
// fourth frame (in view every frame), and it steers with the crowd's cheaper
// avoidance; near the player it steers with the careful one.
TEST_F(ZombieBodyTest, FarZombiesArePosedLessOftenOutOfViewAndSteerMoreCheaply) {
    player->GetTransform().SetPosition({-19, 0, -19});  // facing along +z
    GameObject* aside = FromTemplate("Zombies/enemy1", {19, 0, -19});
    GameObject* ahead = FromTemplate("Zombies/enemy2", {-19, 0, 15});
    GameObject* near = FromTemplate("Zombies/enemy1", {-17, 0, -12});
    ASSERT_TRUE(aside && ahead && near);
    Run(2);  // past their first look
    auto posedFrames = [&](GameObject* zombie) {
        const Transform* head = zombie->GetTransform().Find("Head");
        int posed = 0;
        for (int frame = 0; frame < 12; ++frame) {
            const Vec3 before = head->LocalPosition();
            Run(kFrame);
            posed += head->LocalPosition() != before;
        }
        return posed;
    };
    EXPECT_EQ(posedFrames(aside), 3);
    EXPECT_EQ(posedFrames(ahead), 12);
    EXPECT_EQ(aside->GetComponent<NavMeshAgent>()->ObstacleAvoidance, NavMeshAgent::Steering::Low);
    EXPECT_EQ(near->GetComponent<NavMeshAgent>()->ObstacleAvoidance, NavMeshAgent::Steering::High);
}

TEST_F(ZombieBodyTest, ADeadZombieFallsAsAJointedRagdollAndRestsOnTheGround) {
    GameObject* zombie = FromTemplate("Zombies/enemy2", {0, 0, 3});
    ASSERT_NE(zombie, nullptr);
    Run(0.5f);
    Transform* head = zombie->GetTransform().Find("Head");
    Transform* torso = zombie->GetTransform().Find("Torso");
    ASSERT_TRUE(head && torso);
    const float neck = glm::length(head->Position() - torso->Position());
    head->GetGameObject().GetComponent<LocationDamage>()->ApplyDamage(100, {0, 0, 1}, {0, 1.6f, 0},
                                                                      &player->GetTransform(), true, false);
    Run(3);
    EXPECT_EQ(zombie->GetComponentsInChildren<Joint>().size(), 9u);
    for (LocationDamage* part : zombie->GetComponentsInChildren<LocationDamage>()) {
        const float y = part->GetTransform().Position().y;
        EXPECT_LT(y, 0.7f) << part->Name() << " lies on the ground";
        EXPECT_GT(y, -0.1f) << part->Name() << " rests on it";
    }
    EXPECT_LT(glm::length(head->Position() - torso->Position()), neck + 0.15f) << "the neck holds";
}

// A dead body settles and falls asleep, whichever model and wherever the
// killing shot struck: its limbs neither twitch nor cost the solver
// anything while it lies there, and a later shot still moves it.
TEST_F(ZombieBodyTest, ADeadBodyComesToRestAndAShotWakesIt) {
    struct Case {
        const char* model;
        const char* struck;
        float x;  // apart, clear of the guns the others dropped
    };
    for (const Case& c : {Case{"Zombies/enemy1", "Head", -6}, Case{"Zombies/enemy1", "Torso", -2},
                          Case{"Zombies/enemy2", "Head", 2}, Case{"Zombies/enemy2", "Torso", 6}}) {
        SCOPED_TRACE(std::string(c.model) + " shot in the " + c.struck);
        GameObject* zombie = FromTemplate(c.model, {c.x, 0, 3});
        ASSERT_NE(zombie, nullptr);
        Run(0.5f);
        zombie->GetTransform().Find(c.struck)->GetGameObject().GetComponent<LocationDamage>()->ApplyDamage(
            100, {0, 0, 1}, {c.x, 1.6f, 0}, &player->GetTransform(), true, false);
        Run(2.5f);
        auto bodies = zombie->GetComponentsInChildren<Rigidbody>();
        ASSERT_EQ(bodies.size(), 10u);
        std::vector<Vec3> rest;
        for (Rigidbody* body : bodies) {
            EXPECT_TRUE(body->IsSleeping()) << body->Name();
            rest.push_back(body->GetTransform().Position());
        }
        Run(2);
        for (std::size_t i = 0; i < bodies.size(); ++i)
            EXPECT_EQ(bodies[i]->GetTransform().Position(), rest[i]) << bodies[i]->Name() << " still moves";
        Rigidbody* torso = zombie->GetTransform().Find("Torso")->GetGameObject().GetComponent<Rigidbody>();
        const Vec3 lying = torso->GetTransform().Position();
        torso->AddForce({0, 0, 200}, ForceMode::Impulse);
        Run(0.2f);
        EXPECT_GT(glm::length(torso->GetTransform().Position() - lying), 0.05f) << "the shot moved nothing";
        Destroy(zombie);
        Run(0.1f);
    }
}

// A crawler lies with its head low, is hit where its head is drawn, and
// once a shot makes it cry out it rises through a kneel to its full height.
TEST_F(ZombieBodyTest, ACrawlerLiesLowUntilItsCryThenGetsUp) {
    GameObject* zombie = FromTemplate("Zombies/crawler", {0, 0, 5});  // its back to the player, out of sight range
    ASSERT_NE(zombie, nullptr);
    AI* ai = zombie->GetComponent<AI>();
    Transform* head = zombie->GetTransform().Find("Head");
    ASSERT_TRUE(ai && head);
    Run(1.5f);
    EXPECT_FLOAT_EQ(ai->anim.isCrawling, 1);
    EXPECT_LT(head->Position().y, 0.6f) << "lying on the ground";
    RaycastHit hit;
    const Vec3 eye{1.5f, 1.6f, 9};  // ahead of it, where a player sees the head
    ASSERT_TRUE(Physics::Raycast(eye, glm::normalize(head->Position() - eye), hit, 10));
    EXPECT_EQ(hit.gameObject, &head->GetGameObject()) << "hit " << hit.gameObject->Name() << " where the head is drawn";

    PartOf(*ai, "Torso")->ApplyDamage(40, {0, 0, 1}, {0, 1.6f, -10}, &player->GetTransform(), true, false);
    int between = 0;  // frames spent neither lying nor up
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Run(kFrame);
        const float y = head->Position().y;
        if (ai->anim.isCrawling == 0 && y > 0.8f && y < 1.3f) ++between;
    }
    EXPECT_FALSE(ai->isCrawling) << "the cry stood it up";
    EXPECT_GT(head->Position().y, 1.4f);
    EXPECT_GT(between, 10) << "it gets up over several frames, not in one";
}

TEST_F(ZombieBodyTest, ACrawlerPullsItselfAlongNoFasterThanItWalks) {
    GameObject* route = GameObject::Create("Route");
    for (float x : {6.0f, -6.0f}) {
        GameObject* point = GameObject::Create("Waypoint");
        point->SetParent(route, false);
        point->GetTransform().SetPosition({x, 0, 8});
    }
    auto* group = route->AddComponent<Kit::KitWaypointGroup>();
    GameObject* original = LoadTemplate("Zombies/crawler");
    ASSERT_NE(original, nullptr);
    GameObject* holder = GameObject::Create("Holder");  // the route is set before the crawler wakes
    holder->SetActive(false);
    GameObject* zombie = Instantiate(*original, Vec3(0, 0, 8), Quat(1, 0, 0, 0), holder);
    AI* ai = zombie->GetComponent<AI>();
    ai->waypointGroup = group;
    holder->SetActive(true);
    Transform* hand = zombie->GetTransform().Find("LowerArm_L");
    Transform* head = zombie->GetTransform().Find("Head");
    ASSERT_TRUE(hand && head);
    Run(1);
    const Vec3 start = zombie->GetTransform().Position();
    float fastest = 0, low = 1e9f, high = -1e9f, headTop = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        Run(kFrame);
        const Vec3 v = ai->Agent()->Velocity();
        fastest = std::max(fastest, glm::length(Vec3(v.x, 0, v.z)));
        low = std::min(low, hand->LocalPosition().z);
        high = std::max(high, hand->LocalPosition().z);
        headTop = std::max(headTop, head->Position().y);
    }
    EXPECT_FLOAT_EQ(ai->anim.isCrawling, 1);
    EXPECT_GT(glm::length(zombie->GetTransform().Position() - start), 1.0f) << "it crawls its route";
    EXPECT_LE(fastest, ai->walkSpeed + 0.05f);
    EXPECT_GT(high - low, 0.1f) << "the arm reaches and pulls";
    EXPECT_LT(headTop, 0.6f);
}

TEST_F(ZombieBodyTest, AZombieWithoutAnAgentSaysSoOnceAndStaysPut) {
    LogCapture log;
    GameObject* root = GameObject::Create("Broken Zombie");
    root->SetActive(false);
    auto* ai = root->AddComponent<AI>();
    ai->huntPlayer = true;
    root->AddComponent<CharacterDamage>();
    Part(*root, *ai, "Head", {0, 1.65f, 0}, 4, true);
    root->SetActive(true);
    Run(3);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.HasError({"Broken Zombie", "NavMeshAgent"}));
    EXPECT_FLOAT_EQ(root->GetTransform().Position().z, 0);
    EXPECT_FLOAT_EQ(player->hitPoints, 100);
}

}  // namespace


#pragma once
// A walled-off floor with a navigation mesh, "NPC Manager", a player and an
// inactive original of the kit's target NPC: the stage every NPC-side test
// plays on.

#include "platform/engine.h"
#include "platform/kit/kit_npc_attack.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_remove_body.h"
#include "platform/kit/kit_target_npc.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "tests/support/player_body.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NpcTest {

using namespace Engine;
using namespace Kit;

constexpr float kFrame = 1.0f / 60;

// An NPC that only records what the kit does to it.
class RecordingNpc final : public KitNpc {
    ZS_COMPONENT(RecordingNpc)
public:
    bool spawnedAtEnable = false;
    bool spawnedAtSpawn = false;
    int spawnCalls = 0;
    int commands = 0;
    std::vector<std::pair<Vec3, bool>> orders;
    void OnEnable() override { spawnedAtEnable = spawned; }
    void SpawnNPC() override {
        ++spawnCalls;
        spawnedAtSpawn = spawned;
    }
    void GoToPosition(Vec3 position, bool runToPos) override { orders.emplace_back(position, runToPos); }
    void CommandNPC() override { ++commands; }
};

class NpcWorld : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* floor = GameObject::Create("Floor");
        floor->SetLayer(Layers::WorldCollision);
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->GetTransform().SetLocalScale({40, 1, 40});
        floor->AddComponent<BoxCollider>();
        floor->AddComponent<NavMeshSource>();
        ASSERT_TRUE(NavMesh::Build());
        registry = GameObject::Create(KitNpcRegistry::ObjectName)->AddComponent<KitNpcRegistry>();
        player = MakePlayer({0, 0, -10});
    }

    static KitPlayer* MakePlayer(const Vec3& at) {
        return MakePlayerBody(at)->AddComponent<KitPlayer>();
    }

    // The target NPC as a level would hold it: inactive, with a head part
    // that takes double the player's damage and a body remover that waits.
    static GameObject* NpcOriginal(const std::string& name = "Zombie") {
        GameObject* root = GameObject::Create(name);
        root->SetActive(false);
        root->SetLayer(Layers::NPCs);
        root->AddComponent<NavMeshAgent>()->Radius = 0.4f;
        root->AddComponent<KitTargetNpc>()->factionNum = 2;
        root->AddComponent<KitTargetNpcBody>();
        root->AddComponent<KitNpcAttack>();
        auto* remover = root->AddComponent<KitRemoveBody>();
        remover->bodyStayTime = 2;
        remover->SetEnabled(false);
        auto* capsule = root->AddComponent<CapsuleCollider>();
        capsule->Center = {0, 0.9f, 0};
        capsule->Radius = 0.4f;
        capsule->Height = 1.8f;
        GameObject* head = GameObject::Create("Head");
        head->SetParent(root, false);
        head->SetLayer(Layers::NPCs);
        head->GetTransform().SetLocalPosition({0, 1.65f, 0});
        head->AddComponent<SphereCollider>()->Radius = 0.2f;
        head->AddComponent<KitTargetNpcPart>()->damageMultiplier = 2;
        return root;
    }

    // A live copy of an original, placed at a point on the floor.
    static KitTargetNpc* PlaceNpc(const GameObject& original, const Vec3& at) {
        GameObject* npc = Instantiate(original, at, Quat(1, 0, 0, 0));
        npc->SetActive(true);
        return npc->GetComponent<KitTargetNpc>();
    }

    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) world.Step(kFrame);
    }

    World world;
    KitNpcRegistry* registry = nullptr;
    KitPlayer* player = nullptr;
};

}  // namespace NpcTest

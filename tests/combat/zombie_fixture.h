/*
 * Builds the shared world for the zombie tests and offers helpers to populate it and move it on.
 * The constructor makes the manager, a self-starting level, the floor, the registry and the armed
 * player, but doesn't bake the navigation mesh: a test calls BakeMesh once its own boxes stand.
 * MakeZombie assembles a zombie out of Part calls and wakes it whole; PartOf then finds a part to
 * hit, and Run lets the consequences play out. Tests read the outcome through the player and
 * registry pointers, PlayerItem and HeadShots.
 */
#pragma once
// A floor with a navigation mesh, "NPC Manager", a game manager with a
// running level, the player with a gun, and zombies built as the templates
// build them (a head and a torso on their own bodies): the stage the damage
// and behaviour tests play on.

#include "combat/damage/character_damage.h"
#include "combat/damage/location_damage.h"
#include "combat/zombies/ai.h"
#include "platform/engine.h"
#include "platform/kit/kit_npc_attack.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_remove_body.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"

#include "../support/game_manager_fixture.h"
#include "../support/player_body.h"

#include <gtest/gtest.h>

namespace ZombieTest {

using namespace Engine;
using Keelwork::GameStructure::Levels::LevelManager;

constexpr float kFrame = 1.0f / 60;

class ZombieWorld : public GameManagerFixture {
protected:
    ZombieWorld() {
        MakeManager([](GameManager& manager) {
            manager.LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
            manager.NumberOfAutoCreatedLevels = 2;
        });
        GameObject* levelObject = GameObject::Create("LevelManager");
        // AutoStart has to be set before the component wakes, hence the inactive object.
        levelObject->SetActive(false);
        levelObject->AddComponent<LevelManager>()->AutoStart = true;
        levelObject->SetActive(true);
        // One unit thick and centred at -0.5, so its top is at y = 0, the height at which players
        // and zombies are placed; it reaches 20 units each way.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        registry = GameObject::Create(Kit::KitNpcRegistry::ObjectName)->AddComponent<Kit::KitNpcRegistry>();
        MakePlayer({0, 0, -10});
    }

    // Neither the collider nor the mesh source gets a size of its own, so the extents come from
    // the transform's scale alone.
    static GameObject* Box(const char* name, Vec3 at, Vec3 size) {
        GameObject* box = GameObject::Create(name);
        box->SetLayer(Layers::WorldCollision);
        box->GetTransform().SetPosition(at);
        box->GetTransform().SetLocalScale(size);
        box->AddComponent<BoxCollider>();
        box->AddComponent<NavMeshSource>();
        return box;
    }
    // gtest's ASSERT macros need a function returning void and can't stand in a constructor;
    // wrapped here, the bake can be called from a fixture's constructor. A failure returns from
    // this helper only.
    static void BakeMesh() { ASSERT_TRUE(NavMesh::Build()); }

    // Builds body, weapon holder and gun as a chain of parents, then points player and weapon at
    // the new components. A second call would redirect both pointers to the newer player.
    void MakePlayer(Vec3 at) {
        GameObject* body = MakePlayerBody(at);
        GameObject* holder = GameObject::Create("Weapons");
        holder->SetParent(body, false);
        GameObject* gun = GameObject::Create("Gun");
        gun->SetParent(holder, false);
        weapon = gun->AddComponent<Kit::KitWeapon>();
        holder->AddComponent<Kit::KitWeapons>();
        player = body->AddComponent<Kit::KitPlayer>();
        player->weaponObj = holder;
    }

    // A zombie as the templates make it, placed and put into play at once;
    // without a ragdoll only its torso has a body.
    AI* MakeZombie(Vec3 at, bool hunt, float yawDegrees = 0, bool ragdoll = true) {
        GameObject* root = GameObject::Create("Zombie");
        // Inactive until every field and part is in place, so no component wakes on a half-built
        // zombie.
        root->SetActive(false);
        root->SetLayer(Layers::NPCs);
        root->GetTransform().SetPosition(at);
        root->GetTransform().SetEulerAngles({0, yawDegrees, 0});
        root->AddComponent<NavMeshAgent>()->Radius = 0.4f;
        auto* ai = root->AddComponent<AI>();
        ai->factionNum = 2;
        ai->huntPlayer = hunt;
        ai->useMecanim = true;  // as the templates: the body poser reads the parameters
        ai->shootRange = 1.8f;
        ai->shootAngle = 30;
        ai->runSpeed = 4;
        root->AddComponent<Kit::KitNpcAttack>();
        auto* damage = root->AddComponent<CharacterDamage>();
        damage->removeBody = true;
        damage->bodyStayTime = 2;
        // Added disabled, so it does nothing until something enables it.
        root->AddComponent<Kit::KitRemoveBody>()->SetEnabled(false);
        // The box spans y 0.75 to 1.45 and the head's sphere 1.5 to 1.8, so the two colliders
        // don't overlap. Only the head is passed ragdoll; the torso keeps the default and always
        // gets a body.
        Part(*root, *ai, "Torso", {0, 1.1f, 0}, 1, false);
        Part(*root, *ai, "Head", {0, 1.65f, 0}, 2, true, ragdoll);
        root->SetActive(true);
        return ai;
    }

    // Adds one hittable part under root and ties it to ai, which must outlive it since only its
    // address is stored. The head flag picks a sphere over a box and adds the headshot clip. Call
    // it while root is inactive, so the part wakes with its fields set.
    static LocationDamage* Part(GameObject& root, AI& ai, const char* name, Vec3 at, float multiplier, bool head,
                                bool body = true) {
        GameObject* part = GameObject::Create(name);
        part->SetParent(&root, false);
        part->SetLayer(Layers::NPCs);
        part->SetTag("Flesh");
        part->GetTransform().SetLocalPosition(at);
        if (head)
            part->AddComponent<SphereCollider>()->Radius = 0.15f;
        else
            part->GetTransform().SetLocalScale({0.45f, 0.7f, 0.25f}), part->AddComponent<BoxCollider>();
        // Kinematic, so gravity and impulses don't move the part while the zombie is alive.
        if (body) part->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* location = part->AddComponent<LocationDamage>();
        location->AIComponent = &ai;
        location->damageMultiplier = multiplier;
        if (head) location->headShot = std::make_shared<AudioClip>("crack", 1, 1000, std::vector<std::int16_t>(100));
        return location;
    }

    // Returns the first part with that name, or null if there is none, so a misspelt name crashes
    // a caller that uses the result unchecked.
    static LocationDamage* PartOf(AI& ai, const char* name) {
        for (auto* part : ai.GetGameObject().GetComponentsInChildren<LocationDamage>(true))
            if (part->Name() == name) return part;
        return nullptr;
    }

    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6 steps even if the division yields
    // 5.9999, which a bare cast would cut to 5.
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    static auto& PlayerItem() { return *GameManager::Instance()->Player(); }
    static int HeadShots() {
        // The variable may not exist yet, which counts as zero headshots. A level must be running,
        // as Level() is dereferenced unchecked.
        auto* headShots = LevelManager::Level()->GetVariables().GetInt("HeadShots");
        return headShots ? headShots->Value : 0;
    }

    // Plain pointers that own nothing; they are valid only as long as the objects they point to
    // exist.
    Kit::KitNpcRegistry* registry = nullptr;
    Kit::KitPlayer* player = nullptr;
    Kit::KitWeapon* weapon = nullptr;
};

}  // namespace ZombieTest

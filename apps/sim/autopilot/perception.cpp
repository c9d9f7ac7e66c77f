/*
 * Fills a Sight afresh from the main camera, the current player, the gun in hand and the level's
 * objects. Look first checks that there is a living player in a running level, then sets the eye
 * and feet, since the later steps measure from them. Objects found by name are kept until the
 * level logic instance changes. Zombies and pick-ups pass the same two tests: inside the viewport,
 * then a ray from the eye that meets nothing solid on the way.
 */
#include "apps/sim/autopilot/perception.h"

#include "combat/level_rules/level_logic.h"
#include "combat/zombies/zombie_body.h"
#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/kit/kit_npc.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "platform/physics.h"
#include "structure/levels/level_manager.h"

#include <algorithm>
#include <cmath>

namespace Pilot {

namespace {

using Keelwork::GameStructure::Levels::LevelManager;

// Solid things block the view; the player's own body and trigger volumes do not.
constexpr Engine::LayerMask kViewBlockers =
    Engine::Layers::DefaultRaycast & ~Engine::Layers::MaskOf(Engine::Layers::Player);
// The red flash of a hit lasts about this long on the HUD.
constexpr float kHitFlashSeconds = 0.6f;
// A zombie without a built body (the kit's stand-ins): its head is this high.
constexpr float kStandInHeadHeight = 1.6f;

Engine::Vec3 HeadOf(const Kit::KitNpc& npc) {
    const Engine::GameObject& root = npc.GetGameObject();
    if (const auto* body = npc.GetComponentInChildren<ZombieBody>())
        if (const Engine::GameObject* head = body->Part(ZombieBody::Head)) return head->GetTransform().Position();
    return root.GetTransform().Position() + Engine::Vec3{0, kStandInHeadHeight, 0};
}

}  // namespace

// Yaw is 0 along +z and grows towards +x; pitch is positive upwards. The direction need not be of
// unit length: {1, 0, 1} gives yaw 45 and pitch 0, {0, 1, 1} gives yaw 0 and pitch 45.
Engine::Vec2 AnglesOf(const Engine::Vec3& direction) {
    const float flat = std::hypot(direction.x, direction.z);
    return {glm::degrees(std::atan2(direction.x, direction.z)), glm::degrees(std::atan2(direction.y, flat))};
}

// An early return resets just playing, zombies, goal and hitFrom; the other fields keep their last
// values, so read them only while playing is true.
void Perception::Look(Sight& sight) {
    sight.playing = false;
    sight.zombies.clear();
    sight.goal.reset();
    sight.hitFrom.reset();
    const LevelManager* level = LevelManager::Instance();
    Kit::KitPlayer* player = Kit::KitPlayer::Current();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!level || !level->IsLevelRunning() || !player || player->IsDead() || player->Restarting() || !camera) return;
    sight.playing = true;
    FindLevelObjects();

    const Engine::Transform& view = camera->GetTransform();
    sight.eye = view.Position();
    sight.feet = player->GetTransform().Position();
    const Engine::Vec2 angles = AnglesOf(view.Forward());
    sight.yaw = angles.x;
    sight.pitch = angles.y;
    SeeStance(sight);
    // The floor of 1 on the maximum prevents a division by zero; 30 of 120 points gives 25.
    sight.health = std::clamp(player->hitPoints / std::max(player->maxHitPoints, 1.0f), 0.0f, 1.0f) * 100;

    const Kit::KitWeapons* weapons = player->Weapons();
    const Kit::KitWeapon* gun = weapons ? weapons->CurrentWeapon() : nullptr;
    sight.clip = gun ? gun->bulletsLeft : 0;
    sight.clipSize = gun ? gun->BulletsPerClip() : 0;
    sight.reserve = gun ? gun->ammo : 0;
    sight.reloading = gun && gun->reloading;
    sight.gunReady = gun && !gun->reloading && !gun->CoolingDown();
    sight.spread = gun ? gun->CurrentSpread() : 0;
    if (player->SecondsSinceDamage() < kHitFlashSeconds) sight.hitFrom = -player->LastDamageDirection();

    SeeGoal(sight);
    SeeZombies(sight);
    SeePickups(sight);
}

// The level's objects are looked up once a level, not every frame.
void Perception::FindLevelObjects() {
    // Two nulls compare equal, so the second test keeps a missing level logic from passing for one
    // already looked up; the search then repeats on each call.
    if (_route.Get() == LevelLogic::instance && _route.Get()) return;
    _route = LevelLogic::instance;
    _pickups.clear();
    _winZone = Engine::GameObject::Find("WinVolume");
    _walker = Kit::KitPlayer::Current() ? Kit::KitPlayer::Current()->GetComponent<Kit::KitWalker>() : nullptr;
    _eyeHeight = 0;
    _registry = Kit::KitNpcRegistry::Instance();
    if (Engine::GameObject* pickups = Engine::GameObject::Find("Pickups"))
        for (Engine::GameObject* child : pickups->Children()) {
            const bool health = child->Name() == "Health";
            if (health || child->Name() == "Ammunition") _pickups.push_back({child, health, false});
        }
}

// How high the eyes are, standing and crouched: a player knows their own height.
void Perception::SeeStance(Sight& sight) {
    const Kit::KitWalker* walker = _walker.Get();
    const bool crouched = walker && walker->Crouching();
    // Crouched frames are left out and the highest value wins, so eyes still rising from a crouch
    // cannot lower it: 1.7 followed by 1.5 stays 1.7.
    if (!crouched) _eyeHeight = std::max(_eyeHeight, sight.eye.y - sight.feet.y);
    sight.eyeHeight = _eyeHeight;
    sight.crouchDrop = walker ? walker->standHeight - walker->crouchHeight : 0;
}

// The arrow points to the active checkpoint; after the last one the green
// zone on the ground is where to go.
void Perception::SeeGoal(Sight& sight) const {
    const LevelLogic* route = _route.Get();
    if (!route) return;
    // A negative index turns into a huge one here and so takes the win zone branch.
    const auto next = static_cast<std::size_t>(route->currentWaypoint);
    if (next < route->PlayerWaypoints.size()) {
        if (const Engine::GameObject* checkpoint = route->PlayerWaypoints[next].Get())
            sight.goal = checkpoint->GetTransform().Position();
    } else if (const Engine::GameObject* zone = _winZone.Get()) {
        sight.goal = zone->GetTransform().Position();
    }
}

void Perception::SeeZombies(Sight& sight) const {
    const Kit::KitNpcRegistry* registry = _registry.Get();
    if (!registry) return;
    for (const Kit::KitNpc* npc : registry->Npcs()) {
        const Engine::Vec3 head = HeadOf(*npc);
        // The root is passed along so that a ray stopped by the zombie's own colliders still
        // counts as seeing it.
        if (!OnScreen(head) || !InClearView(sight.eye, head, &npc->GetGameObject())) continue;
        sight.zombies.push_back({&npc->GetGameObject(), head, glm::length(head - sight.eye)});
    }
    // Decisions takes the front entry as the nearest zombie, so this order must hold.
    std::sort(sight.zombies.begin(), sight.zombies.end(),
              [](const SeenZombie& a, const SeenZombie& b) { return a.distance < b.distance; });
}

// A pick-up is remembered from the first time it is in clear view until it
// is taken (it then vanishes).
void Perception::SeePickups(Sight& sight) {
    sight.healthPacks.clear();
    sight.ammunition.clear();
    for (Pickup& pickup : _pickups) {
        const Engine::GameObject* object = pickup.object.Get();
        if (!object || !object->ActiveInHierarchy()) continue;
        const Engine::Vec3 at = object->GetTransform().Position();
        // Once set, seen stays set and the ray is no longer cast for this pick-up.
        if (!pickup.seen) pickup.seen = OnScreen(at) && InClearView(sight.eye, at, nullptr);
        if (pickup.seen) (pickup.health ? sight.healthPacks : sight.ammunition).push_back(at);
    }
}

bool Perception::OnScreen(const Engine::Vec3& point) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    const Engine::Vec3 viewport = camera->WorldToViewportPoint(point);
    // The depth test comes first because a point behind the camera can still project into the 0 to
    // 1 range.
    return viewport.z > camera->NearClipPlane && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

bool Perception::InClearView(const Engine::Vec3& eye, const Engine::Vec3& point, const Engine::GameObject* owner) const {
    const Engine::Vec3 to = point - eye;
    const float distance = glm::length(to);
    // Also guards the division by distance below.
    if (distance < 1e-3f) return true;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(eye, to / distance, hit, distance, kViewBlockers, Engine::QueryTriggers::Ignore))
        return true;
    // With no owner to compare, a hit within 0.3 m of the point passes, as the thing's own
    // collider would: for a point 5 m away, a hit at 4.8 passes and one at 4.5 blocks.
    if (!owner || !hit.gameObject) return hit.distance >= distance - 0.3f;
    // The collider may sit on a limb deep in the hierarchy, so the climb goes through the parents
    // up to the owner.
    for (const Engine::Transform* at = &hit.gameObject->GetTransform(); at; at = at->Parent())
        if (&at->GetGameObject() == owner) return true;
    return false;
}

}  // namespace Pilot

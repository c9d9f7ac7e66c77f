#pragma once
// What the autopilot knows of the game each frame: only what a player has on
// screen. The view; the checkpoint the arrow points to (the green win zone
// once the route is done); the zombies on screen with nothing in between;
// the health bar and the ammunition counter of the HUD; the red flash of a
// hit and the side it came from; the pick-ups seen so far and still lying;
// and, as any player knows, how high its own eyes are standing and crouched.

#include "combat/level_rules/level_logic.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/kit/kit_walker.h"
#include "platform/kit/kit_npc_registry.h"

#include <optional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Pilot {

struct SeenZombie {
    const Engine::GameObject* root = nullptr;  // the zombie, for telling one from another
    Engine::Vec3 head{0, 0, 0};
    float distance = 0;  // from the eye, metres
};

struct Sight {
    bool playing = false;  // a running level with a living player
    Engine::Vec3 eye{0, 0, 0};
    Engine::Vec3 feet{0, 0, 0};
    float yaw = 0;    // degrees, as the camera looks (recoil included)
    float pitch = 0;
    float eyeHeight = 0;   // metres above the feet, standing
    float crouchDrop = 0;  // how far the eyes sink in a crouch
    float health = 0;  // 0..100, the health bar
    int clip = 0;
    int clipSize = 0;
    int reserve = 0;
    bool reloading = false;
    bool gunReady = false;  // not reloading and not between two shots
    float spread = 0;       // degrees, as wide as the crosshair shows
    std::optional<Engine::Vec3> goal;
    std::vector<SeenZombie> zombies;  // the nearest first
    std::optional<Engine::Vec3> hitFrom;  // towards the attacker, while the flash shows
    std::vector<Engine::Vec3> healthPacks;
    std::vector<Engine::Vec3> ammunition;
};

// Yaw and pitch (degrees) of a direction, as the view measures them.
Engine::Vec2 AnglesOf(const Engine::Vec3& direction);

class Perception {
public:
    void Look(Sight& sight);

private:
    struct Pickup {
        Engine::Ref<Engine::GameObject> object;
        bool health = false;
        bool seen = false;
    };
    void FindLevelObjects();
    void SeeStance(Sight& sight);
    void SeeZombies(Sight& sight) const;
    void SeePickups(Sight& sight);
    void SeeGoal(Sight& sight) const;
    bool OnScreen(const Engine::Vec3& point) const;
    // Nothing solid between the eye and the point, or only `owner`'s parts.
    bool InClearView(const Engine::Vec3& eye, const Engine::Vec3& point, const Engine::GameObject* owner) const;

    Engine::Ref<LevelLogic> _route;  // the level the objects below belong to
    std::vector<Pickup> _pickups;
    Engine::Ref<Engine::GameObject> _winZone;
    Engine::Ref<Kit::KitWalker> _walker;
    float _eyeHeight = 0;  // the highest the eyes have been this level
    Engine::Ref<Kit::KitNpcRegistry> _registry;
};

}  // namespace Pilot

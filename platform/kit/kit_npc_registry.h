#pragma once
// KitNpcRegistry: the scene's list of living NPCs, on the object named
// "NPC Manager". NPCs register at their first update and unregister when
// they die; the registry chooses targets, moves followers and clears the
// level of NPCs.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <vector>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Kit {

class KitNpc;

class KitNpcRegistry final : public Engine::Behaviour {
    ZS_COMPONENT(KitNpcRegistry)
public:
    static constexpr const char* ObjectName = "NPC Manager";

    // The scene's registry: the one on "NPC Manager", else any; none without one.
    static KitNpcRegistry* Instance();

    void Register(KitNpc& npc);      // twice counts once
    void Unregister(KitNpc& npc);
    bool IsRegistered(const KitNpc& npc) const;
    // Living registered NPCs, in the order they registered.
    std::vector<KitNpc*> Npcs() const;

    // The closest enemy of `faction` within `range` of `position`: the player
    // for a faction other than 1, and enabled NPCs of another faction. When
    // one is found it becomes `npc`'s target: `target`, `TargetAIComponent`
    // (none for the player), `targetEyeHeight` (the player capsule's height
    // × 0.25, else the other NPC's `eyeHeight`) and
    // `lastVisibleTargetPosition` (its position + its up × that height).
    bool FindClosestTarget(Engine::GameObject& npcObject, KitNpc& npc, Engine::Vec3 position, float range,
                           int faction);

    // Every registered NPC that follows the player walks (or runs) there.
    void MoveFollowers(Engine::Vec3 position, bool runToPos);
    // Destroys every registered NPC's object and empties the list.
    void DestroyAllNPCs();

private:
    void DropGone();
    std::vector<Engine::Ref<KitNpc>> _npcs;
};

// The height of the player body's capsule (for eye heights), 2 when it has none.
float PlayerCapsuleHeight(const Engine::GameObject& player);

}  // namespace Kit

#pragma once
// KitNpcAttack: an NPC's bite (or blow) on its current target, on the NPC's
// root beside its KitNpc. The player is hurt through KitPlayer; another NPC
// through the whole-body receiver on its root (isPlayer false). The NPC's
// behaviour decides when to attack; the attack checks range and cooldown.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/render/mesh_renderer.h"

namespace Kit {

class KitNpcAttack final : public Engine::Behaviour {
    ZS_COMPONENT(KitNpcAttack)
public:
    float range = 2;       // metres from the NPC to the target's origin
    float damage = 10;
    float cooldown = 1;    // scaled seconds between attacks
    float flashSeconds = 0.08f;
    // Shown briefly at each attack (optional); the game switches it off at death.
    Engine::Ref<Engine::Renderer> muzzleFlash;
    Engine::AudioClipRef attackSound;  // none: the kit's own bite sound
    // Plays the attacks; none: the attack makes its own on the NPC when it wakes.
    Engine::Ref<Engine::AudioSource> voice;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& list) override;
    void Awake() override;
    void Start() override;

    // One attack on the NPC's target. False (and nothing happens) while
    // disabled, cooling down, without a target or with it out of range.
    bool Fire();
    int Attacks() const { return _attacks; }  // attacks that landed

private:
    Engine::Routine Flash();
    double _lastAttack = -1e9;
    int _attacks = 0;
};

}  // namespace Kit

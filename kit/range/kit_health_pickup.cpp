// A spot that heals the player who steps into it, then refills.

#include "platform/engine.h"
#include "platform/kit/kit_health_pickup.h"
#include "platform/kit/kit_player.h"
#include "platform/physics.h"
#include "platform/render/mesh_renderer.h"

namespace Kit {

using namespace Engine;

void KitHealthPickup::Fields(FieldVisitor& v) {
    ZS_FIELD(v, healAmount);
    ZS_FIELD(v, respawnSeconds);
}

// Heals only on entry: a player standing here when the pickup refills must step out and in again.
// One who is dead or at full health does not use it up.
void KitHealthPickup::OnTriggerEnter(Collider& other) {
    if (!Ready()) return;
    auto* player = other.GetComponentInParent<KitPlayer>();
    if (!player || player->IsDead() || player->hitPoints >= player->maxHitPoints) return;
    player->HealPlayer(healAmount);
    _emptyFor = 0;
    ShowReady(false);
}

void KitHealthPickup::Update() {
    if (Ready()) return;
    _emptyFor += Time::DeltaTime();
    if (_emptyFor < respawnSeconds) return;
    // A value of -1 marks the pickup as full; from 0 upwards it is the time since it was emptied.
    _emptyFor = -1;
    ShowReady(true);
}

// Switches only the renderers, so the object stays active and Update can go on counting to the
// refill.
void KitHealthPickup::ShowReady(bool ready) {
    for (Renderer* renderer : GetGameObject().GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(ready);
}

ZS_REGISTER_COMPONENT(KitHealthPickup);

}  // namespace Kit

/*
 * Puts the current player at a target's position, facing the target's way, either through the
 * "Relocate" operation or by a direct call that returns whether it worked.
 */
#include "platform/kit/kit_relocator.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_walker.h"
#include "platform/log.h"
#include "platform/physics.h"

namespace Kit {

using namespace Engine;

void KitRelocator::Fields(FieldVisitor& v) { ZS_FIELD(v, targetPosition); }

void KitRelocator::Operations(OperationList& list) {
    list.Add("Relocate", OperationList::Plain([this] { Relocate(); }));
}

bool KitRelocator::Relocate() {
    KitPlayer* player = KitPlayer::Current();
    if (!targetPosition || !player) {
        Log::Warning("KitRelocator on '{}' needs a target position and a player", Name());
        return false;
    }
    const Transform& to = targetPosition->GetTransform();
    // Only the facing: the body stays upright.
    player->GetTransform().SetRotation(Math::FromEuler({0, to.EulerAngles().y, 0}));
    // A walker must be moved through Teleport, which also resets its fall and vertical speed;
    // setting the position alone would let the height difference count as a fall.
    if (auto* walker = player->GetComponent<KitWalker>()) {
        walker->Teleport(to.Position());  // no fall is counted
    } else {
        player->GetTransform().SetPosition(to.Position());
    }
    // Also covers the rotation and the player without a walker.
    Physics::SyncTransforms();
    return true;
}

ZS_REGISTER_COMPONENT(KitRelocator);

}  // namespace Kit

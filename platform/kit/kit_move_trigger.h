#pragma once
// KitMoveTrigger: when the player enters, the listed NPCs walk (or run) to
// the destination (none: the trigger itself) and hold it.

#include "platform/kit/kit_player_trigger.h"
#include "platform/engine/object.h"
#include "platform/kit/kit_npc.h"

#include <vector>

namespace Kit {

class KitMoveTrigger final : public KitPlayerTrigger {
    ZS_COMPONENT(KitMoveTrigger)
public:
    std::vector<Engine::Ref<KitNpc>> npcs;
    Engine::Ref<Engine::GameObject> destination;
    bool runToPos = false;
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnPlayerEnter() override;
};

}  // namespace Kit

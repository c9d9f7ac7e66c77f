#pragma once
// KitActivateTrigger: a checkpoint. When the player enters, its operation
// name is broadcast to the target object and its children (the level rules
// take "ChangeWayPoint").

#include "platform/kit/kit_player_trigger.h"
#include "platform/engine/object.h"

#include <string>

namespace Kit {

class KitActivateTrigger final : public KitPlayerTrigger {
    ZS_COMPONENT(KitActivateTrigger)
public:
    Engine::Ref<Engine::GameObject> target;
    std::string operation = "ChangeWayPoint";
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnPlayerEnter() override;
};

}  // namespace Kit

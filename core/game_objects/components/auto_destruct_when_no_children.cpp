/*
 * Checks the child count every frame, so an object that starts without children goes at its first
 * update, and children must be attached before then.
 */
#include "core/game_objects/components/auto_destruct_when_no_children.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"

namespace Keelwork::GameObjects::Components {

ZS_REGISTER_COMPONENT(AutoDestructWhenNoChildren);

void AutoDestructWhenNoChildren::Update() {
    if (GetGameObject().ChildCount() > 0) return;
    if (OnlyDeactivate)
        GetGameObject().SetActive(false);
    else
        Engine::Destroy(&GetGameObject());
}

}  // namespace Keelwork::GameObjects::Components

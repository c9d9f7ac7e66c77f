/*
 * Sets both objects on each call, whatever their state before; if both pointers name the same
 * object, the second call wins and it ends as !conditionMet.
 */
#include "core/game_objects/components/abstract_classes/enable_disable_game_object.h"

namespace Keelwork::GameObjects::Components::AbstractClasses {

void ShowOneOfTwo(bool conditionMet, Engine::GameObject* conditionMetGameObject,
                  Engine::GameObject* conditionNotMetGameObject) {
    if (conditionMetGameObject) conditionMetGameObject->SetActive(conditionMet);
    if (conditionNotMetGameObject) conditionNotMetGameObject->SetActive(!conditionMet);
}

}  // namespace Keelwork::GameObjects::Components::AbstractClasses

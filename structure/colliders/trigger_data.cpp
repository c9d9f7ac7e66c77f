/*
 * Runs the side effects of one phase of a volume; each part is optional and is skipped when unset.
 */
#include "structure/colliders/trigger_data.h"

#include "platform/engine/objects.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::Colliders {

void TriggerData::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, _instantiatePrefab);
    ZS_FIELD(v, _addPooledItem);
    ZS_FIELD(v, _audioClip);
    ZS_FIELD(v, _enableGameObjects);
    ZS_FIELD(v, _disableGameObjects);
}

void TriggerData::Run(const Engine::Vec3& position) const {
    // The effect is made unrotated, whichever way the volume itself is turned.
    if (const Engine::GameObject* effect = _instantiatePrefab.Get())
        Engine::Instantiate(*effect, position, glm::identity<Engine::Quat>());
    // Without a game manager only the sound is lost; the switching below still happens.
    if (_audioClip)
        if (GameManager* game = GameManager::Instance()) game->PlayEffect(_audioClip, 1, 1);
    for (const auto& object : _enableGameObjects)
        if (object.Get()) object->SetActive(true);
    // This loop runs last, so an object in both lists ends up switched off.
    for (const auto& object : _disableGameObjects)
        if (object.Get()) object->SetActive(false);
}

}  // namespace Keelwork::GameStructure::Colliders

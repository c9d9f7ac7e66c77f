#pragma once
// The side effects of one phase of a volume (entering, staying, leaving):
// an effect made at the volume, a sound, objects switched on and off.

#include "platform/audio.h"
#include "platform/engine/fields.h"
#include "platform/engine/game_object.h"
#include "presentation/localisation/object_model/prefab_ref.h"

#include <vector>

namespace Keelwork::GameStructure::Colliders {

struct TriggerData {
    Localisation::ObjectModel::PrefabRef _instantiatePrefab;
    Localisation::ObjectModel::PrefabRef _addPooledItem;  // kept for the data; nothing reads it
    Engine::AudioClipRef _audioClip;
    std::vector<Engine::Ref<Engine::GameObject>> _enableGameObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _disableGameObjects;

    void Fields(Engine::FieldVisitor& v);
    // In this order: the effect, the sound, switching on, switching off.
    void Run(const Engine::Vec3& position) const;
};

}  // namespace Keelwork::GameStructure::Colliders

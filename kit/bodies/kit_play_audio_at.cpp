/*
 * Plays a clip once at a point in the world through a temporary object, destroyed when the clip
 * should be over. The returned source goes with that object, so callers must not keep it; without
 * a clip they get null.
 */
#include "platform/kit/kit_play_audio_at.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"

#include <algorithm>

namespace Kit {

using namespace Engine;

AudioSource* KitPlayAudioAt::PlayClipAt(const AudioClipPtr& clip, Vec3 position, float volume, float spatialBlend,
                                        float pitch, float minDistance, float maxDistance) {
    if (!clip) return nullptr;
    GameObject* holder = GameObject::Create("One shot audio");
    holder->SetActive(false);  // set up before the source wakes
    holder->GetTransform().SetPosition(position);
    auto* source = holder->AddComponent<AudioSource>();
    source->Clip = clip;
    source->Volume = volume;
    source->SpatialBlend = spatialBlend;
    source->Pitch = pitch;
    source->MinDistance = minDistance;
    source->MaxDistance = maxDistance;
    source->PlayOnAwake = true;
    holder->SetActive(true);
    // Pitch changes how long the clip lasts: 2 seconds at pitch 0.5 need 4. The floor keeps a zero
    // pitch from dividing by zero.
    float pitchAmount = std::max(std::abs(pitch), 0.01f);
    Destroy(holder, clip->Length() / pitchAmount);
    return source;
}

}  // namespace Kit

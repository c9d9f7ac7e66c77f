#pragma once
// KitPlayAudioAt: plays a clip once at a point, on a short-lived object with
// its own source, so the sound can be flat (3D blend 0) as well as placed.

#include "platform/audio/audio_clip.h"
#include "platform/engine/math.h"

namespace Engine {
class AudioSource;
}  // namespace Engine

namespace Kit {

struct KitPlayAudioAt {
    // The source, destroyed once the clip has played; none without a clip.
    static Engine::AudioSource* PlayClipAt(const Engine::AudioClipPtr& clip, Engine::Vec3 position, float volume,
                                           float spatialBlend, float pitch, float minDistance, float maxDistance);
};

}  // namespace Kit

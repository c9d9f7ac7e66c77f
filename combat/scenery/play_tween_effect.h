#pragma once
// Effect sounds for tweens and animation events: PlayFx(index) plays one
// clip of the list through the game manager's effect player.

#include "platform/audio.h"
#include "platform/engine/component.h"

#include <vector>

class PlayTweenEffect : public Engine::Behaviour {
    ZS_COMPONENT(PlayTweenEffect)
public:
    std::vector<Engine::AudioClipRef> FXClip;
    static PlayTweenEffect* instance;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, FXClip); }
    void Operations(Engine::OperationList& operations) override;
    void Awake() override { instance = this; }
    void OnDestroy() override;

    // An index past the end plays the last clip; below 0, the first.
    void PlayFx(int index);
};

// Keeps its object through scene changes.
class DontDestroy : public Engine::Behaviour {
    ZS_COMPONENT(DontDestroy)
public:
    void Awake() override;
};

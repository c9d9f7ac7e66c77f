#pragma once
// The shared button click: the most recently created instance plays its
// clip through the game manager's effect sources when any button asks.

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"

class PlayButtonAudio : public Engine::Behaviour {
    ZS_COMPONENT(PlayButtonAudio)
public:
    Engine::AudioClipRef FXButton;

    // A handle rather than a pointer: it reads as none once its object is gone.
    static Engine::Ref<PlayButtonAudio> instance;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void PlayFx();
};

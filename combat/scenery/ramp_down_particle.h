#pragma once
// Lets an effect start late and fade out: the emitter waits delayTime, then
// emits, and from delayTime + delayPlusTime on its emission fades to nothing
// over rampDownTime seconds.

#include "platform/engine/component.h"

namespace Engine {
class ParticleEmitter;
}

class rampDownParticle : public Engine::Behaviour {
    ZS_COMPONENT(rampDownParticle)
public:
    float delayTime = 0;
    float delayPlusTime = 0;
    float rampDownTime = 1;
    float origMinEmission = 0;
    float origMaxEmission = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    Engine::ParticleEmitter* _emitter = nullptr;
};

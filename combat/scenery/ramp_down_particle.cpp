/*
 * Holds an emitter back, switches it on, then scales its emission down. Start saves the emitter's
 * own range, and Update works from those saved values so that the scaling does not compound.
 */
#include "combat/scenery/ramp_down_particle.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/render.h"

#include <algorithm>

ZS_REGISTER_COMPONENT(rampDownParticle);

void rampDownParticle::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, delayTime);
    ZS_FIELD(v, delayPlusTime);
    ZS_FIELD(v, rampDownTime);
    ZS_FIELD(v, origMinEmission);
    ZS_FIELD(v, origMaxEmission);
}

void rampDownParticle::Start() {
    _emitter = GetComponent<Engine::ParticleEmitter>();
    if (!_emitter) return;
    origMinEmission = _emitter->MinEmission;
    origMaxEmission = _emitter->MaxEmission;
    _emitter->Emit = false;
}

void rampDownParticle::Update() {
    if (!_emitter) return;
    // delayTime runs on below zero to time both steps: with 2 and a delayPlusTime of 3, emission
    // starts after 2 seconds and the fade after 5.
    if (delayTime + delayPlusTime > 0) delayTime -= Engine::Time::DeltaTime();
    if (delayTime <= 0) _emitter->Emit = true;
    if (delayTime + delayPlusTime <= 0) {
        // rampDownTime is both the seconds left and the factor: at 0.5 both limits are half the
        // saved ones.
        _emitter->MinEmission = origMinEmission * rampDownTime;
        _emitter->MaxEmission = origMaxEmission * rampDownTime;
        rampDownTime = std::max(0.0f, rampDownTime - Engine::Time::DeltaTime());
    }
}

/*
 * Emits particles into a cone around the object's local z axis, either endlessly or for a set
 * duration. Play, Stop and Clear only change state, on this system or on its children too, and
 * Update then ages the buffer and adds what is due. Stopping leaves living particles in place, so
 * a system can be alive when it no longer plays.
 */
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/render/particles.h"
#include "runtime/render/render_registry.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Engine {

ZS_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystemMain::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Duration);
    ZS_FIELD(v, Loop);
    ZS_FIELD(v, StartLifetime);
    ZS_FIELD(v, StartSpeed);
    ZS_FIELD(v, StartSize);
    ZS_FIELD(v, StartColor);
    ZS_FIELD(v, PlayOnAwake);
    ZS_FIELD(v, MaxParticles);
}

void ParticleSystem::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Main);
    ZS_FIELD(v, RateOverTime);
    ZS_FIELD(v, ConeAngle);
}

void ParticleSystem::Awake() {
    static std::uint64_t nextSeed = 1;
    _buffer.Seed(nextSeed++);
    // Each system of an effect starts itself, so children are not played twice.
    if (Main.PlayOnAwake) Play(false);
}

void ParticleSystem::OnEnable() { World::Current().Get<RenderRegistry>().particleSystems.push_back(this); }
void ParticleSystem::OnDisable() { std::erase(World::Current().Get<RenderRegistry>().particleSystems, this); }

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply) {
    // The children's list is taken to hold this system as well, so it is not applied separately.
    if (!withChildren) {
        apply(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Playing a system that already runs keeps its clock; after a stop the duration starts
        // again from zero.
        if (!system._playing) system._time = 0;
        system._playing = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system._playing = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system._buffer.Clear(); });
}

bool ParticleSystem::IsEmitting() const { return _playing && (Main.Loop || _time < Main.Duration); }

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_playing || _buffer.Count() > 0) return true;
    if (!withChildren) return false;
    // Each is asked for itself alone, so no subtree is searched again.
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (system != this && system->IsAlive(false)) return true;
    return false;
}

// Tilts the z axis by `stray` and turns it by `around`, which gives a vector of length 1. A
// ConeAngle of 0 gives (0, 0, 1) exactly. Because the tilt is drawn evenly by angle, directions
// gather towards the axis.
Vec3 ParticleSystem::StartDirection() {
    float stray = glm::radians(_buffer.Uniform(0, ConeAngle));
    float around = _buffer.Uniform(0, glm::two_pi<float>());
    Vec3 local{std::sin(stray) * std::cos(around), std::sin(stray) * std::sin(around), std::cos(stray)};
    return GetTransform().TransformDirection(local);
}

void ParticleSystem::Update() {
    float dt = Time::DeltaTime();
    _buffer.Advance(dt);
    if (!_playing) return;
    // The last step counts only up to the end: with Duration 5, `_time` 4.9 and a step of 0.25, it
    // emits for 0.1 s. IsEmitting must be asked before `_time` moves on, or that part would be
    // lost.
    float emitting = std::min(dt, Main.Loop ? dt : Main.Duration - _time);
    int due = IsEmitting() ? _buffer.Due(RateOverTime, emitting, Main.MaxParticles) : 0;
    _time += dt;
    for (int i = 0; i < due; ++i) {
        Particle particle;
        particle.position = GetTransform().Position();
        particle.velocity = StartDirection() * Main.StartSpeed;
        particle.lifetime = Main.StartLifetime;
        particle.size = Main.StartSize;
        particle.color = Main.StartColor;
        _buffer.Add(particle, Main.MaxParticles);
    }
    // A run that does not loop ends with its duration; its particles live on.
    if (!Main.Loop && _time >= Main.Duration) _playing = false;
}

}  // namespace Engine

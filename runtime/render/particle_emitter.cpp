/*
 * Emits particles at a random rate from the object's position and lists the emitter in the world's
 * registry while it is enabled. The buffer holds the particles, the fraction still owed and the
 * random generator, which Awake seeds.
 */
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/render/particles.h"
#include "runtime/render/render_registry.h"

namespace Engine {

ZS_REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Emit);
    ZS_FIELD(v, MinEmission);
    ZS_FIELD(v, MaxEmission);
    ZS_FIELD(v, MinEnergy);
    ZS_FIELD(v, MaxEnergy);
    ZS_FIELD(v, MinSize);
    ZS_FIELD(v, MaxSize);
    ZS_FIELD(v, LocalVelocity);
    ZS_FIELD(v, RndVelocity);
    ZS_FIELD(v, Color);
    ZS_FIELD(v, MaxParticles);
}

void ParticleEmitter::Awake() {
    static std::uint64_t nextSeed = 1;
    _buffer.Seed(nextSeed++);
}

void ParticleEmitter::OnEnable() { World::Current().Get<RenderRegistry>().particleEmitters.push_back(this); }
void ParticleEmitter::OnDisable() { std::erase(World::Current().Get<RenderRegistry>().particleEmitters, this); }

void ParticleEmitter::Update() {
    float dt = Time::DeltaTime();
    // Runs even with Emit off, so living particles finish their time. Going first, it also frees
    // the room of expired ones before Due counts it.
    _buffer.Advance(dt);
    if (!Emit) return;
    const Transform& transform = GetTransform();
    // The rate is drawn anew each update: 10 to 20 per second over 0.1 s owes 1 to 2 particles.
    int due = _buffer.Due(_buffer.Uniform(MinEmission, MaxEmission), dt, MaxParticles);
    for (int i = 0; i < due; ++i) {
        Particle particle;
        particle.position = transform.Position();
        particle.velocity = transform.TransformDirection(LocalVelocity) + _buffer.InsideBox(RndVelocity);
        particle.lifetime = _buffer.Uniform(MinEnergy, MaxEnergy);
        particle.size = _buffer.Uniform(MinSize, MaxSize);
        particle.color = Color;
        _buffer.Add(particle, MaxParticles);
    }
}

}  // namespace Engine

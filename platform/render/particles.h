#pragma once
// Particle effects: the legacy emitter (a rate between two bounds, switched
// by Emit) and the particle system (a main module whose emission runs for a
// duration, looping or not). Both simulate on scaled time in world space,
// with their own random numbers so effects never shift the game's. The
// desktop app draws each particle as a small camera-facing square.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Engine {

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Engine::Color color;
    float Remaining() const { return lifetime - age; }
};

// Spawning, moving and ageing particles, shared by both kinds of emitter.
class ParticleBuffer {
public:
    const std::vector<Particle>& Particles() const { return _particles; }
    int Count() const { return static_cast<int>(_particles.size()); }
    void Clear() { _particles.clear(); }
    // Ages and moves every particle by `dt`, dropping those past their life.
    void Advance(float dt);
    // Particles due after `dt` more seconds at `perSecond`, keeping the fraction;
    // never more than fit under `limit`.
    int Due(float perSecond, float dt, int limit);
    void Add(const Particle& particle, int limit);
    float Uniform(float low, float high);
    Vec3 InsideBox(const Vec3& half);
    void Seed(std::uint64_t seed) { _random.seed(seed); }

private:
    std::vector<Particle> _particles;
    float _owed = 0;
    std::mt19937 _random{12345u};
};

class ParticleEmitter final : public Behaviour {
    ZS_COMPONENT(ParticleEmitter)
public:
    bool Emit = true;
    float MinEmission = 10;  // particles per second, at least
    float MaxEmission = 20;  // and at most
    float MinEnergy = 1;     // lifetime in seconds, at least
    float MaxEnergy = 1.5f;
    float MinSize = 0.1f;
    float MaxSize = 0.2f;
    Vec3 LocalVelocity{0, 1, 0};  // in the object's space
    Vec3 RndVelocity{0.3f, 0.3f, 0.3f};  // random extra along each axis, either way
    Engine::Color Color;
    int MaxParticles = 500;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int ParticleCount() const { return _buffer.Count(); }
    const std::vector<Particle>& Particles() const { return _buffer.Particles(); }
    void ClearParticles() { _buffer.Clear(); }

private:
    ParticleBuffer _buffer;
};

struct ParticleSystemMain {
    float Duration = 5;  // seconds of emission per cycle
    bool Loop = true;
    float StartLifetime = 5;
    float StartSpeed = 5;  // along the object's forward axis, spread by the cone
    float StartSize = 1;
    Color StartColor;
    bool PlayOnAwake = true;
    int MaxParticles = 1000;

    void Fields(FieldVisitor& v);
};

class ParticleSystem final : public Behaviour {
    ZS_COMPONENT(ParticleSystem)
public:
    ParticleSystemMain Main;
    float RateOverTime = 10;  // particles per second while emitting
    float ConeAngle = 25;     // degrees the start direction may stray from forward

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play(bool withChildren = true);
    // Stops emitting; the particles out already live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const;
    // Playing, or with particles still alive (in the children too, when asked).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return _buffer.Count(); }
    const std::vector<Particle>& Particles() const { return _buffer.Particles(); }

private:
    template <class F>
    void ForEach(bool withChildren, F&& apply);
    Vec3 StartDirection();

    ParticleBuffer _buffer;
    bool _playing = false;
    float _time = 0;  // into the current run
};

}  // namespace Engine

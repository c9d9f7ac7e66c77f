#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ParticleBuffer::Advance(float dt) {
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleBuffer::Due(float perSecond, float dt, int limit) {
    // Those past the limit would be dropped anyway; a huge rate must not overflow the count.
    float room = static_cast<float>(std::max(limit - Count(), 0));
    _owed += std::max(perSecond, 0.0f) * dt;
    // An endless rate or step fills the room once; a step or rate that is not
    // a number (0 × infinity among them) owes nothing. Neither stays owed.
    if (!std::isfinite(_owed)) {
        bool endless = _owed > 0;
        _owed = 0;
        return endless ? static_cast<int>(room) : 0;
    }
    // A whole particle short by rounding alone still comes out.
    float whole = std::floor(_owed + 1e-4f);
    _owed = std::max(_owed - whole, 0.0f);
    return static_cast<int>(std::min(whole, room));
}

void ParticleBuffer::Add(const Particle& particle, int limit) {
    if (static_cast<int>(_particles.size()) < limit) _particles.push_back(particle);
}

float ParticleBuffer::Uniform(float low, float high) {
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, high)(_random);
}

Vec3 ParticleBuffer::InsideBox(const Vec3& half) {
    return {Uniform(-half.x, half.x), Uniform(-half.y, half.y), Uniform(-half.z, half.z)};
}

}  // namespace Engine

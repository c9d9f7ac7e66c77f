/*
 * Steps a World in fixed frames and checks how many particles exist after a given time, for
 * ParticleSystem, ParticleEmitter and the ParticleBuffer count on its own. The expected numbers
 * follow from rate, duration and lifetime, so a change to the frame length or to the Burst
 * settings changes them too. The cases run from a normal burst through stopping, clearing and
 * frozen time to rates too large for an int.
 */
#include "platform/engine.h"
#include "platform/render.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;

namespace {

constexpr float kFrame = 0.05f;

class ParticlesTest : public ::testing::Test {
protected:
    void Run(float seconds) {
        // Adding 0.05f repeatedly does not land exactly on the end, so the small margin keeps a
        // rounding error from adding a frame: Run(1) takes 20 steps and Run(kFrame) takes one.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
    }
    // A burst that emits for one second and whose particles live for two.
    ParticleSystem* Burst(const char* name, GameObject* parent = nullptr) {
        // With these settings 20 per second for 1 second gives 20 particles, the last of which
        // dies about 3 seconds after the start.
        GameObject* object = GameObject::Create(name);
        if (parent) object->SetParent(parent);
        auto* system = object->AddComponent<ParticleSystem>();
        system->Main.Loop = false;
        system->Main.Duration = 1;
        system->Main.StartLifetime = 2;
        system->RateOverTime = 20;
        return system;
    }
    World world;
};

// Steps and rates past any float used to reach a NaN converted to int.
TEST(ParticleBufferTest, EndlessOrNotANumberStepsAndRatesGiveASafeCountAndLeaveNothingOwed) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float perSecond, dt;
        int due;
    };
    // The third number passed to Due is a cap of 50. An endless step or rate gives the cap, while
    // NaN and a negative rate give 0, and so does 0 times infinity, which is itself NaN.
    const Case cases[] = {{10, kInfinity, 50}, {kInfinity, 0.1f, 50}, {0, kInfinity, 0}, {kNan, 0.1f, 0},
                          {10, kNan, 0},       {-kInfinity, 1, 0}};
    for (const Case& c : cases) {
        ParticleBuffer buffer;
        EXPECT_EQ(buffer.Due(c.perSecond, c.dt, 50), c.due) << c.perSecond << " per second over " << c.dt;
        // 10 per second over half a second is 5. Any other count would mean that the odd call
        // before left a remainder behind in the buffer.
        EXPECT_EQ(buffer.Due(10, 0.5f, 50), 5) << "afterwards, " << c.perSecond << " per second over " << c.dt;
    }
}

TEST_F(ParticlesTest, BurstIsAliveUntilItsLastParticleDies) {
    ParticleSystem* system = Burst("burst");
    system->Play();
    Run(1);
    EXPECT_EQ(system->ParticleCount(), 20);  // the rate over the duration
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsAlive());
    // Now at 2.9 seconds: emission ended long ago, but the youngest particles have not used up
    // their 2 seconds. The next 0.2 takes the time past 3, when the last one dies.
    Run(1.9f);
    EXPECT_TRUE(system->IsAlive());
    Run(0.2f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticlesTest, ChildrenKeepAnEffectAliveWhenAskedTo) {
    ParticleSystem* parent = Burst("effect");
    ParticleSystem* child = Burst("sparks", &parent->GetGameObject());
    // Emits for 1 second and its particles live for 5, so it lasts until about 6 seconds. At 3.1
    // the parent's own particles are gone and only the child can keep the effect alive.
    child->Main.StartLifetime = 5;
    parent->Play();  // with its children
    Run(3.1f);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true));
    EXPECT_TRUE(child->IsAlive());
}

TEST_F(ParticlesTest, StopKeepsParticlesClearDropsThemAndPausedTimeFreezesThem) {
    ParticleSystem* system = Burst("burst");
    // Looping rules out that emission ends by its duration, so Stop is what ends it.
    system->Main.Loop = true;
    system->Play();
    Run(0.5f);
    system->Stop();
    int count = system->ParticleCount();
    EXPECT_GT(count, 0);
    Time::SetTimeScale(0);
    // 5 seconds is longer than the lifetime of 2, so particles would die here if they ignored the
    // time scale.
    Run(5);
    EXPECT_EQ(system->ParticleCount(), count);
    // The scale is not part of the system under test, so it is put back to normal before going on.
    Time::SetTimeScale(1);
    EXPECT_TRUE(system->IsAlive());
    system->Clear();
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticlesTest, SystemsPlayOnAwakeUnlessToldNot) {
    auto* playing = GameObject::Create("a")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(playing->IsPlaying());
    GameObject* object = GameObject::Create("b");
    // Inactive while the component is added, so that PlayOnAwake can be changed before the object
    // wakes. On an active object, as above, the system is already playing when AddComponent
    // returns.
    object->SetActive(false);
    auto* waiting = object->AddComponent<ParticleSystem>();
    waiting->Main.PlayOnAwake = false;
    object->SetActive(true);
    EXPECT_FALSE(waiting->IsPlaying());
}

TEST_F(ParticlesTest, EmitterEmitsAtItsRateWhileEmitIsOn) {
    auto* emitter = GameObject::Create("smoke")->AddComponent<ParticleEmitter>();
    // Equal minimum and maximum leave no room for chance: 10 per second for 2 seconds is 20, and
    // with 5 seconds of energy none has died by then.
    emitter->MinEmission = emitter->MaxEmission = 10;
    emitter->MinEnergy = emitter->MaxEnergy = 5;
    Run(2);
    EXPECT_EQ(emitter->ParticleCount(), 20);
    for (const Particle& particle : emitter->Particles()) EXPECT_GT(particle.velocity.y, 0);  // rising
    emitter->Emit = false;
    // Just long enough for the youngest particle to use up its 5 seconds.
    Run(5);
    EXPECT_EQ(emitter->ParticleCount(), 0);
}

// A rate far past what fits in a frame fills the system up to its cap, no further and no less.
TEST_F(ParticlesTest, HugeRatesFillUpToTheCap) {
    ParticleSystem* system = Burst("flood");
    system->Main.Loop = true;
    system->Main.MaxParticles = 10;
    // One frame of 0.05 seconds asks for 5e10 particles, more than an int can hold, so the count
    // must be limited before it is converted.
    system->RateOverTime = 1e12f;
    auto* emitter = GameObject::Create("smoke")->AddComponent<ParticleEmitter>();
    emitter->MinEmission = emitter->MaxEmission = 1e12f;
    emitter->MaxParticles = 7;
    system->Play();
    Run(kFrame);
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_EQ(emitter->ParticleCount(), 7);
}

}  // namespace

#include "apps/desktop/scene_draws.h"
#include "platform/engine.h"
#include "platform/render.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A particle whose life is already over draws invisible, not with an undefined alpha.
TEST(SceneDrawsTest, ParticlesWithNoLifetimeDrawSeeThrough) {
    Engine::World world;
    auto* system = Engine::GameObject::Create("sparks")->AddComponent<Engine::ParticleSystem>();
    system->Main.StartLifetime = 0;
    system->RateOverTime = 100;
    world.Step(0.1f);
    ASSERT_GT(system->ParticleCount(), 0);
    Engine::Mesh quad;
    Desktop::ViewDraws draws;
    Desktop::CollectDraws(Desktop::CameraView{}, quad, draws);
    ASSERT_FALSE(draws.transparent.empty());
    for (const Desktop::DrawEntry& entry : draws.transparent) EXPECT_EQ(entry.color.a, 0);
}

}  // namespace

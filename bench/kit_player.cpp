// Cost per frame of the first-person player in the firing range: standing
// still, and with the fire button held so the rifle shoots each time its
// fire rate lets it (the table's fastest gun fires 12 times a second, so
// not literally every frame: the "shots per frame" counter says how often),
// beside a frame with nothing in it.

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/kit/kit_mouse_look.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60;
// Frames run before measuring, past the first frames' set-up.
constexpr int kWarmUpFrames = 10;

void BM_EmptyFrame(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Engine::World world;
    Bench::AllocationScope allocations;
    for (auto _ : state) world.Step(kFrame);
    allocations.Report(state, "allocations per frame");
}
BENCHMARK(BM_EmptyFrame);

Kit::KitPlayer* OpenRange(Engine::World& world) {
    Engine::Log::SetEnabled(false);
    Engine::SceneManager::LoadScene("Range");
    world.Step(kFrame);
    return Kit::KitPlayer::Current();
}

void BM_PlayerStanding(benchmark::State& state) {
    Engine::World world;
    if (!OpenRange(world)) {
        state.SkipWithError("the Range scene has no player");
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) world.Step(kFrame);
    Bench::AllocationScope allocations;
    for (auto _ : state) world.Step(kFrame);
    allocations.Report(state, "allocations per frame");
}
BENCHMARK(BM_PlayerStanding);

void BM_PlayerFiring(benchmark::State& state) {
    Engine::World world;
    Kit::KitPlayer* player = OpenRange(world);
    if (!player) {
        state.SkipWithError("the Range scene has no player");
        return;
    }
    player->GetComponentInChildren<Kit::KitMouseLook>()->SetView(0, -2);
    Kit::KitWeapon* rifle = player->Weapons()->CurrentWeapon();
    Engine::Input::FeedMouseButton(0, true);
    for (int i = 0; i < kWarmUpFrames; ++i) world.Step(kFrame);
    int shotsBefore = rifle->ShotsFired();
    Bench::AllocationScope allocations;
    for (auto _ : state) {
        // An endless clip, so every frame the gun allows is a shot.
        rifle->bulletsLeft = rifle->BulletsPerClip();
        world.Step(kFrame);
    }
    allocations.Report(state, "allocations per frame");
    Engine::Input::FeedMouseButton(0, false);
    state.counters["shots per frame"] =
        static_cast<double>(rifle->ShotsFired() - shotsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayerFiring);

}  // namespace

BENCHMARK_MAIN();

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

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of the program is counted, so a benchmark can say how
// many a frame makes (a steady frame should make none). The replaced new
// and delete are a matching pair over malloc and free, which GCC cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void CountAllocations(benchmark::State& state, long before) {
    state.counters["allocations per frame"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}

constexpr float kFrame = 1.0f / 60;

void BM_EmptyFrame(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Engine::World world;
    long before = g_allocations;
    for (auto _ : state) world.Step(kFrame);
    CountAllocations(state, before);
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
    for (int i = 0; i < 10; ++i) world.Step(kFrame);  // past the first frames' set-up
    long before = g_allocations;
    for (auto _ : state) world.Step(kFrame);
    CountAllocations(state, before);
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
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    long before = g_allocations;
    for (auto _ : state) {
        // An endless clip, so every frame the gun allows is a shot.
        rifle->bulletsLeft = rifle->BulletsPerClip();
        world.Step(kFrame);
    }
    CountAllocations(state, before);
    Engine::Input::FeedMouseButton(0, false);
    state.counters["shots per frame"] = static_cast<double>(rifle->ShotsFired()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayerFiring);

}  // namespace

BENCHMARK_MAIN();

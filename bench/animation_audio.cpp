// Cost per zombie and frame of the animation and audio state: an animator
// walking a small controller, a clip player cross-fading, a looping voice,
// and the mixer's snapshot of every voice.

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/engine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The benchmarks time animation and audio work, each in a world of its own. The first steps whole
// frames of a crowd while flipping a parameter that moves the animators between states; the second
// only toggles one zombie's components; the third only writes and reads parameters on a single
// animator. The first two share this controller, whose two transitions test one parameter in
// opposite ways. Logging is off from set-up until the timed loop has ended.
constexpr const char* Controller = R"({
  "Parameters": [{"Name": "Walk", "Type": "Bool"}, {"Name": "isCrawling", "Type": "Float"}],
  "States": [{"Name": "Idle", "Length": 1, "Loop": true}, {"Name": "Walk", "Length": 0.8, "Loop": true}],
  "Transitions": [
    {"From": "Idle", "To": "Walk", "Conditions": [{"Parameter": "Walk", "Mode": "If"}]},
    {"From": "Walk", "To": "Idle", "Conditions": [{"Parameter": "Walk", "Mode": "IfNot"}]}]})";

void BM_ZombieAnimationAndAudio(benchmark::State& state) {
    using namespace Engine;
    Log::SetEnabled(false);
    World world;
    auto controller = AnimatorController::FromJson(Controller, "bench");
    auto clip = std::make_shared<AudioClip>("growl", 1, 22050, std::vector<std::int16_t>(22050));
    GameObject::Create("ears")->AddComponent<AudioListener>();
    std::vector<Animator*> animators;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) {
        GameObject* zombie = GameObject::Create("zombie");
        // Zombies stand in rows of 20; the integer division runs before the cast, so zombie 45
        // lands at x 5, z 2.
        zombie->GetTransform().SetPosition({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
        auto* animator = zombie->AddComponent<Animator>();
        animator->SetController(controller);
        animators.push_back(animator);
        auto* animation = zombie->AddComponent<Animation>();
        for (const char* name : {"idle", "walk"}) {
            AnimationClip walk;
            walk.Name = name;
            walk.WrapMode = WrapMode::Loop;
            animation->AddClip(walk);
        }
        animation->Play("idle");
        auto* voice = zombie->AddComponent<AudioSource>();
        voice->Clip = clip;
        voice->Loop = true;
        voice->SpatialBlend = 1;
        voice->Play();
    }
    long frame = 0;
    for (auto _ : state) {
        // The flag changes every 30 frames, half a simulated second: frames 1 to 29 give false, 30
        // to 59 true, 60 to 89 false again.
        bool walk = (++frame / 30) % 2 == 1;
        for (Animator* animator : animators) animator->SetBool("Walk", walk);
        world.Step(1.0f / 60);
        benchmark::DoNotOptimize(AudioSystem::Current().Voices());
    }
    // The library turns the count into seconds per zombie and frame: 200 zombies at 100
    // microseconds a frame show 0.5 microseconds.
    state.counters["per_zombie"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Log::SetEnabled(true);
}
BENCHMARK(BM_ZombieAnimationAndAudio)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

// The oldest of N animated zombies switched off and on again, as a pooled
// zombie leaves and rejoins: its animator and clip player leave the
// animation lists and join them again.
void BM_AnimatedJoinAndLeave(benchmark::State& state) {
    using namespace Engine;
    Log::SetEnabled(false);
    World world;
    auto controller = AnimatorController::FromJson(Controller, "bench");
    Animator* oldestAnimator = nullptr;
    Animation* oldestAnimation = nullptr;
    for (int64_t i = 0; i < state.range(0); ++i) {
        GameObject* zombie = GameObject::Create("zombie");
        auto* animator = zombie->AddComponent<Animator>();
        animator->SetController(controller);
        auto* animation = zombie->AddComponent<Animation>();
        // Only the first pass finds the pointer null, so both pointers keep the first zombie's
        // components.
        if (!oldestAnimator) {
            oldestAnimator = animator;
            oldestAnimation = animation;
        }
    }
    world.Step(1.0f / 60);
    for (auto _ : state) {
        // Each iteration ends with both components enabled, as it began, so the next one repeats
        // the same work. No frame is stepped here, so only the four calls are timed.
        oldestAnimator->SetEnabled(false);
        oldestAnimation->SetEnabled(false);
        oldestAnimator->SetEnabled(true);
        oldestAnimation->SetEnabled(true);
    }
    Log::SetEnabled(true);
}
BENCHMARK(BM_AnimatedJoinAndLeave)->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A parameter written by name, as AI code does for every zombie each frame,
// in a controller with a dozen parameters.
void BM_AnimatorParameterByName(benchmark::State& state) {
    using namespace Engine;
    Log::SetEnabled(false);
    World world;
    std::string json = R"({"Parameters": [)";
    // Each of these eleven entries ends in a comma, which stays valid JSON because Walk is
    // appended after them as the twelfth.
    for (const char* name : {"Speed", "Direction", "isGrounded", "isCrawling", "AttackIndex", "HitReaction",
                             "DeathType", "Turn", "Aim", "Reload", "Crouch"})
        json += std::string(R"({"Name": ")") + name + R"(", "Type": "Float"},)";
    json += R"({"Name": "Walk", "Type": "Bool"}], "States": [{"Name": "Idle", "Length": 1, "Loop": true}]})";
    auto controller = AnimatorController::FromJson(json, "bench");
    auto* animator = GameObject::Create("zombie")->AddComponent<Animator>();
    animator->SetController(controller);
    bool walk = false;
    for (auto _ : state) {
        // Flipping the flag gives every write a value different from the last one.
        animator->SetBool("Walk", walk = !walk);
        benchmark::DoNotOptimize(animator->GetFloat("isCrawling"));
    }
    // One write and one read make two calls an iteration, so 100 ns an iteration shows as 50 ns.
    state.counters["per_call"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Log::SetEnabled(true);
}
BENCHMARK(BM_AnimatorParameterByName);

}  // namespace

BENCHMARK_MAIN();

#pragma once
// The simulator's autopilot: plays the running level as a person at the
// keyboard and mouse would, through the player's inputs only (the move
// axes, mouse motion, the fire, aim, reload and sprint bindings), from what
// the screen shows (perception.h). Each frame it looks, decides and acts
// before the game steps; after the step it watches for the level's end and
// prints one line then:
//
//   autopilot LEVEL won|lost|restarted seconds S headshots H coins C health X
//
// LEVEL the level's number, S the level clock's seconds, H and C the level's
// head shots and coins as the HUD counts them, X the health bar's 0..100.
// Its choices (reaction times, aim errors, side steps) come from its own
// generator seeded with the run's seed, so a run repeats exactly.

#include "apps/sim/autopilot/aiming.h"
#include "apps/sim/autopilot/decisions.h"
#include "apps/sim/autopilot/perception.h"
#include "apps/sim/autopilot/route_follower.h"
#include "platform/engine/object.h"
#include "platform/kit/kit_input.h"
#include "structure/levels/level_manager.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <random>

class Autopilot {
public:
    Autopilot(std::uint64_t seed, std::ostream& out);

    void SetOn(bool on);
    bool On() const { return _on; }
    void SetOutput(std::ostream& out) { _out = &out; }
    // Level ends reported so far.
    int LevelEnds() const { return _levelEnds; }

    void BeforeFrame(float dt);
    void AfterFrame();

private:
    void Act(const Pilot::Intent& intent, float dt);
    std::optional<Engine::Vec3> Walk(const Pilot::Intent& intent);
    void Move(const std::optional<Engine::Vec3>& heading);
    void Turn(const Pilot::Intent& intent, const std::optional<Engine::Vec3>& heading, float dt);
    bool Press(Kit::KitAction action, bool wanted);
    void Hold(Kit::KitAction action, bool down);
    void LetGo();
    void WatchLevelEnd();
    void Report(const char* outcome);

    std::ostream* _out;
    std::mt19937 _random;
    Pilot::Perception _perception;
    Pilot::Sight _sight;
    Pilot::Aiming _aiming;
    Pilot::Decisions _decisions;
    Pilot::RouteFollower _route;
    bool _on = false;
    float _clock = 0;  // seconds since the autopilot took over
    Engine::Ref<Kit::KitInput> _input;
    std::array<bool, static_cast<std::size_t>(Kit::KitAction::Count)> _held{};
    Engine::Ref<Keelwork::GameStructure::Levels::LevelManager> _level;
    bool _reported = false;
    int _levelEnds = 0;
};

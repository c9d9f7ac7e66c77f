#pragma once
// The headless game: one world stepped at a fixed delta, opened the way the
// platform opens the game (the first scene of the list, or --scene).

#include "apps/sim/autopilot/autopilot.h"
#include "apps/sim/sim_options.h"
#include "platform/engine/world.h"

#include <iosfwd>
#include <string>

class Simulator {
public:
    explicit Simulator(const SimOptions& options);
    ~Simulator();

    Engine::World& GetWorld() { return _world; }
    float Dt() const { return _dt; }
    // Plays between the frames while it is on (--autopilot, `autopilot on`).
    Autopilot& GetAutopilot() { return _autopilot; }
    // Why no scene could be opened ("--scene: unknown scene 'X' ..."), or empty.
    const std::string& OpenError() const { return _openError; }
    // Runs up to `count` frames; stops early when the application quits.
    void StepFrames(long count);
    // With the autopilot on: runs until it reports a level's end, at most
    // `count` frames; false when none ended.
    bool PlayOneLevel(long count);
    // Runs the script; answers the process exit code.
    int RunScript(std::istream& script, std::ostream& out, std::ostream& err);

private:
    void Open(const std::string& scene);

    Engine::World _world;
    float _dt;
    std::string _openError;
    Autopilot _autopilot;
};

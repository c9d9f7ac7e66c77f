#pragma once
// The headless game: one world stepped at a fixed delta, opened the way the
// platform opens the game (the first scene of the list, or --scene).

#include "apps/sim/sim_options.h"
#include "platform/engine/world.h"

#include <iosfwd>

class Simulator {
public:
    explicit Simulator(const SimOptions& options);
    ~Simulator();

    Engine::World& GetWorld() { return _world; }
    float Dt() const { return _dt; }
    // False when the scene to open first is not in the scene list.
    bool Opened() const { return _opened; }
    // Runs up to `count` frames; stops early when the application quits.
    void StepFrames(long count);
    // Runs the script; answers the process exit code.
    int RunScript(std::istream& script, std::ostream& out, std::ostream& err);
    // Without a script: runs until quit, or for `frames` frames.
    int RunFree(std::optional<long> frames);

private:
    Engine::World _world;
    float _dt;
    bool _opened = true;
};

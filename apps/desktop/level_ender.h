#pragma once
// --end won|lost: the first level that runs is ended at once, the way the
// game ends one: the level manager's game over, so the real level-end screen
// opens and the result is kept. A win also runs the route's clean-up, as the
// win volume does (the waves stop, the zombies go).

#include "apps/desktop/desktop_options.h"

namespace Desktop {

class LevelEnder {
public:
    explicit LevelEnder(LevelEnd end) : _end(end) {}
    // After each frame: ends the level once one runs.
    void AfterFrame();
    // As the game exits: a warning when no level ran to be ended.
    void ReportUnused() const;

private:
    LevelEnd _end;
    bool _done = false;
};

}  // namespace Desktop

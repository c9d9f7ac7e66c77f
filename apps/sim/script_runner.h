#pragma once
// Runs a simulator script: one command per line, '#' starts a comment.
// Exit codes: 0 done, 1 an expectation failed, 2 a bad command or argument.

#include <iosfwd>

class Simulator;

class ScriptRunner {
public:
    ScriptRunner(Simulator& simulator, std::ostream& out, std::ostream& err)
        : _simulator(simulator), _out(out), _err(err) {}

    int Run(std::istream& script);

private:
    Simulator& _simulator;
    std::ostream& _out;
    std::ostream& _err;
};

/*
 * Drives a script from its stream to an exit code. Each line is parsed, matched to a registered
 * command, checked for its number of arguments and run; the kind of result decides whether the
 * loop goes on. The first failure ends the run, so later lines are not read.
 */
#include "apps/sim/script_runner.h"

#include "apps/sim/script_command.h"
#include "apps/sim/simulator.h"

#include <istream>
#include <ostream>
#include <string>

namespace {

CommandResult Execute(ScriptContext& context, const ScriptLine& line) {
    const SimCommand* command = SimCommands::Find(line.words.front());
    if (!command) return CommandResult::BadInput("unknown command '" + line.words.front() + "' (help lists them)");
    std::size_t arguments = line.words.size() - 1;
    bool tooMany = command->maxArguments != SimCommand::kRestOfLine && arguments > command->maxArguments;
    if (arguments < command->minArguments || tooMany)
        return CommandResult::BadInput("usage: " + command->name + " " + command->usage);
    // Reached only with an argument count in range, so a command may index words up to its minimum
    // without checking.
    return command->run(context, line);
}

}  // namespace

int ScriptRunner::Run(std::istream& script) {
    ScriptContext context{_simulator, _out};
    std::string raw;
    for (int number = 1; std::getline(script, raw); ++number) {
        std::optional<ScriptLine> parsed = ParseScriptLine(number, raw);
        if (!parsed) {
            _err << "zombie-sim: line " << number << ": a quote is left open\n";
            return 2;
        }
        const ScriptLine& line = *parsed;
        // Blank and comment lines stop here, which Execute relies on when it takes words.front();
        // they still count in the line number.
        if (line.words.empty()) continue;
        CommandResult result = Execute(context, line);
        _out.flush();
        switch (result.kind) {
            case CommandResult::Kind::Continue: break;
            case CommandResult::Kind::Quit: return 0;
            case CommandResult::Kind::Failed:
                _err << "zombie-sim: line " << number << " (" << line.text << "): " << result.message << "\n";
                return 1;
            case CommandResult::Kind::BadInput:
                _err << "zombie-sim: line " << number << " (" << line.text << "): " << result.message << "\n";
                return 2;
        }
    }
    // Running out of lines is success, just like Quit.
    return 0;
}

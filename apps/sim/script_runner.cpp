#include "apps/sim/script_runner.h"

#include "apps/sim/script_command.h"
#include "apps/sim/simulator.h"

#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

ScriptLine Parse(int number, const std::string& raw) {
    ScriptLine line;
    line.number = number;
    std::string text = raw;
    if (std::size_t hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    line.text = Trim(text);
    std::istringstream words(line.text);
    for (std::string word; words >> word;) line.words.push_back(word);
    return line;
}

CommandResult Execute(ScriptContext& context, const ScriptLine& line) {
    const SimCommand* command = SimCommands::Find(line.words.front());
    if (!command) return CommandResult::BadInput("unknown command '" + line.words.front() + "'");
    std::size_t arguments = line.words.size() - 1;
    bool tooMany = command->maxArguments != SimCommand::kRestOfLine && arguments > command->maxArguments;
    if (arguments < command->minArguments || tooMany)
        return CommandResult::BadInput("usage: " + command->name + " " + command->usage);
    return command->run(context, line);
}

}  // namespace

int ScriptRunner::Run(std::istream& script) {
    ScriptContext context{_simulator, _out};
    std::string raw;
    for (int number = 1; std::getline(script, raw); ++number) {
        ScriptLine line = Parse(number, raw);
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
    return 0;
}

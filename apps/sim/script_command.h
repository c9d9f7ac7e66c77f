#pragma once
// Script commands of the simulator. Each command registers itself by name,
// so later features add commands in files of their own:
//
//   static const SimCommandRegistration kScreen{{"screen", "W H", 2, 2, RunScreen, "sets the screen size"}};
//
// Words are separated by blanks; a word in double quotes may hold blanks
// (`click "Canvas/Start Button"`), with \" and \\ for a quote and a backslash.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Simulator;
namespace Engine {
class GameObject;
}

struct ScriptLine {
    int number = 0;
    std::string text;                 // the whole line, trimmed
    std::vector<std::string> words;   // words[0] is the command, quotes taken off
    std::vector<std::size_t> starts;  // where each word begins in text
    // The text from the given argument (1 = first argument) to the end of the
    // line, as written; a last argument alone comes without its quotes.
    std::string Rest(std::size_t argument) const;
};

// Splits a line into words; none when a quote is left open.
std::optional<ScriptLine> ParseScriptLine(int number, std::string_view raw);

struct CommandResult {
    enum class Kind { Continue, Quit, Failed, BadInput };
    Kind kind = Kind::Continue;
    std::string message;

    static CommandResult Ok() { return {}; }
    static CommandResult Quit() { return {Kind::Quit, {}}; }
    // An expectation that did not hold: exit 1.
    static CommandResult Failed(std::string message) { return {Kind::Failed, std::move(message)}; }
    // A bad command or argument: exit 2.
    static CommandResult BadInput(std::string message) { return {Kind::BadInput, std::move(message)}; }
};

struct ScriptContext {
    Simulator& simulator;
    std::ostream& out;
};

struct SimCommand {
    static constexpr std::size_t kRestOfLine = std::numeric_limits<std::size_t>::max();
    std::string name;
    std::string usage;        // the arguments, for messages
    std::size_t minArguments = 0;
    std::size_t maxArguments = 0;  // kRestOfLine: the last one takes the rest of the line
    std::function<CommandResult(ScriptContext&, const ScriptLine&)> run;
    std::string summary;      // what it does, for help
};

namespace SimCommands {
void Register(SimCommand command);
const SimCommand* Find(std::string_view name);
// Every command, by name.
std::vector<const SimCommand*> All();
}  // namespace SimCommands

struct SimCommandRegistration {
    explicit SimCommandRegistration(SimCommand command) { SimCommands::Register(std::move(command)); }
};

// Argument parsing shared by the commands; none when the text is not a number.
std::optional<long> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// The frames that `seconds` of frame time take at `dt` a frame; none when it
// is negative, not a number or more than a run could ever step.
std::optional<long> SecondsToFrames(float seconds, float dt);
// "Canvas/Panel/Button": the first name finds a scene object (active or
// not), the rest walks down its children; a plain name finds the object.
Engine::GameObject* FindObjectByPath(const std::string& path);

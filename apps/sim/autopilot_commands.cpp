// The autopilot in scripts:
//   autopilot on|off            lets it play between the frames that follow, or stops it
//   autopilot play [SECONDS]    turns it on and runs until it reports a level's
//                               end (at most SECONDS of frames, default 1800)

#include "apps/sim/script_command.h"
#include "apps/sim/simulator.h"

#include <fmt/format.h>

namespace {

constexpr float kDefaultPlaySeconds = 1800;

CommandResult Play(ScriptContext& context, const ScriptLine& line) {
    const std::optional<float> seconds = line.words.size() > 2 ? ParseFloat(line.words[2]) : kDefaultPlaySeconds;
    const std::optional<long> frames = seconds ? SecondsToFrames(*seconds, context.simulator.Dt()) : std::nullopt;
    if (!frames) return CommandResult::BadInput("SECONDS must be a number >= 0");
    context.simulator.GetAutopilot().SetOn(true);
    if (context.simulator.PlayOneLevel(*frames)) return CommandResult::Ok();
    return CommandResult::Failed(fmt::format("no level ended within {} s", *seconds));
}

CommandResult Run(ScriptContext& context, const ScriptLine& line) {
    const std::string& action = line.words[1];
    if (action == "play") return Play(context, line);
    if (line.words.size() > 2 || (action != "on" && action != "off"))
        return CommandResult::BadInput("usage: autopilot on|off|play [SECONDS]");
    context.simulator.GetAutopilot().SetOn(action == "on");
    return CommandResult::Ok();
}

const SimCommandRegistration kAutopilot{
    {"autopilot", "on|off|play [SECONDS]", 1, 2, Run, "lets the autopilot play (on, off), or play until a level ends"}};

}  // namespace

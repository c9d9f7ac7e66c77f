// The simulator's basic commands: scenes, frames, calls, application
// events and the preference store.

#include "apps/sim/name_suggestions.h"
#include "apps/sim/script_command.h"
#include "apps/sim/sim_options.h"
#include "apps/sim/simulator.h"
#include "platform/engine.h"
#include "platform/prefs.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

// Each handler here carries out one script command: it reads its arguments from line.words, acts
// on the simulator, the application or the preference store, and reports through a CommandResult.
// BadInput answers an argument that cannot be used, Failed a sound request that could not be met.
// The table at the end ties command names to handlers and gives their argument counts, which the
// handlers count on when they index line.words. Commands that need time to pass run frames through
// the simulator; the others act between frames.
CommandResult Load(ScriptContext& context, const ScriptLine& line) {
    // Between frames, as the platform opens a scene: at once, so a load the
    // old scene would ask for in its next frame (a title page moving on)
    // cannot overtake the script's.
    if (!context.simulator.GetWorld().OpenScene(line.words[1]))
        return CommandResult::BadInput("unknown scene '" + line.words[1] + "'" +
                                       SuggestNames(line.words[1], Engine::SceneManager::SceneList()));
    // The new scene has already had one frame when the command returns, so `load X` followed by
    // `frames 10` gives it eleven.
    context.simulator.StepFrames(1);
    return CommandResult::Ok();
}

CommandResult Frames(ScriptContext& context, const ScriptLine& line) {
    auto count = ParseLong(line.words[1]);
    // Zero is accepted and asks for no frames. The empty result of a failed parse must be tested
    // before the value is read.
    if (!count || *count < 0) return CommandResult::BadInput("frame count must be a whole number >= 0");
    context.simulator.StepFrames(*count);
    return CommandResult::Ok();
}

// Seconds of frame time: at time scale 0 the frames still run.
CommandResult Seconds(ScriptContext& context, const ScriptLine& line) {
    auto seconds = ParseFloat(line.words[1]);
    // An unreadable number and a length that SecondsToFrames refuses both arrive here as an empty
    // result, so one message covers both. With a dt of 0.02, `seconds 3` comes to about 150
    // frames.
    auto frames = seconds ? SecondsToFrames(*seconds, context.simulator.Dt()) : std::nullopt;
    if (!frames) return CommandResult::BadInput("seconds must be a number >= 0 and at most 1e9 frames long");
    context.simulator.StepFrames(*frames);
    return CommandResult::Ok();
}

CommandResult Call(ScriptContext&, const ScriptLine& line) {
    Engine::GameObject* target = Engine::GameObject::Find(line.words[1], true);
    if (!target) return CommandResult::Failed("no object named '" + line.words[1] + "'");
    // Everything from the fourth word on is passed as one text, so `call Door Open very slowly`
    // sends "very slowly" to the operation Open.
    if (!target->SendMessage(line.words[2], line.Rest(3)))
        return CommandResult::Failed("'" + line.words[1] + "' has no operation '" + line.words[2] + "'");
    return CommandResult::Ok();
}

CommandResult Pause(ScriptContext&, const ScriptLine&) {
    Engine::Application::Pause(true);
    return CommandResult::Ok();
}

CommandResult Resume(ScriptContext&, const ScriptLine&) {
    Engine::Application::Pause(false);
    return CommandResult::Ok();
}

// Returns the separate Quit result instead of Ok, so the caller can tell a script that asked to
// quit from one whose command merely succeeded.
CommandResult Quit(ScriptContext&, const ScriptLine&) {
    Engine::Application::Quit();
    return CommandResult::Quit();
}

// Floats get their own format because nine significant digits are enough to tell any two 32-bit
// floats apart: 0.1f prints as 0.100000001, and reading that back gives the same float. The
// longest such text, with sign and exponent, fits the buffer easily. Values of other types keep
// the store's own text form.
std::string ValueText(const Engine::PrefValue& value) {
    if (const float* number = std::get_if<float>(&value)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(*number));
        return buffer;
    }
    return Engine::PrefValueText(value);
}

CommandResult Prefs(ScriptContext& context, const ScriptLine&) {
    for (const Engine::PrefEntry& entry : Engine::Prefs::Store().Entries())
        context.out << entry.key << '\t' << Engine::PrefTypeName(entry.type) << '\t' << ValueText(entry.value) << '\n';
    return CommandResult::Ok();
}

// Compares names exactly, case included, and runs no frames, so it judges the scene active at this
// moment. A script that expects a later change of scene has to run the frames for it first.
CommandResult ExpectScene(ScriptContext&, const ScriptLine& line) {
    std::string active = Engine::SceneManager::ActiveScene().name;
    if (active == line.words[1]) return CommandResult::Ok();
    return CommandResult::Failed("expected scene '" + line.words[1] + "', active is '" + active + "'");
}

// Changes the store only after the value has parsed as the named type, so a BadInput leaves the
// old preference as it was. It does not save; that is left to `save`.
CommandResult SetPref(ScriptContext&, const ScriptLine& line) {
    const std::string& key = line.words[1];
    const std::string& type = line.words[2];
    std::string value = line.Rest(3);
    if (type == "string") {
        Engine::Prefs::SetString(key, value);
    } else if (type == "int") {
        auto number = ParseLong(value);
        // The range is checked on the long, before the cast below narrows it. Where long has 64
        // bits, 2147483647 passes and 2147483648 is refused instead of wrapping to a negative
        // number.
        if (!number || *number < INT32_MIN || *number > INT32_MAX) return CommandResult::BadInput("not a 32-bit int: " + value);
        Engine::Prefs::SetInt(key, static_cast<std::int32_t>(*number));
    } else if (type == "float") {
        auto number = ParseFloat(value);
        if (!number) return CommandResult::BadInput("not a float: " + value);
        Engine::Prefs::SetFloat(key, *number);
    } else {
        return CommandResult::BadInput("type must be int, float or string");
    }
    return CommandResult::Ok();
}

CommandResult Save(ScriptContext&, const ScriptLine&) {
    // A script that reads the data folder next must find the file written.
    if (!Engine::Prefs::SaveAndWait()) return CommandResult::Failed("the preference store could not be saved");
    return CommandResult::Ok();
}

CommandResult Help(ScriptContext& context, const ScriptLine&) {
    context.out << SimUsage();
    return CommandResult::Ok();
}

// The two numbers are the least and the greatest count of arguments, not counting the command's
// own name. A handler may index line.words only up to the least count without checking the size,
// so lower it only together with the handler. kRestOfLine leaves the end open for commands that
// take free text through Rest.
const SimCommandRegistration kCommands[] = {
    SimCommandRegistration{{"help", "", 0, 0, Help, "prints the options and the script commands"}},
    SimCommandRegistration{{"load", "SCENE", 1, 1, Load, "loads a scene"}},
    SimCommandRegistration{{"frames", "N", 1, 1, Frames, "runs N frames"}},
    SimCommandRegistration{{"seconds", "S", 1, 1, Seconds, "runs S / dt frames (frame time: it also runs while the time scale is 0)"}},
    SimCommandRegistration{{"call", "OBJECT OPERATION [TEXT]", 2, SimCommand::kRestOfLine, Call, "calls an operation by name on an object"}},
    SimCommandRegistration{{"pause", "", 0, 0, Pause, "pauses the application"}},
    SimCommandRegistration{{"resume", "", 0, 0, Resume, "resumes the application"}},
    SimCommandRegistration{{"quit", "", 0, 0, Quit, "quits the application"}},
    SimCommandRegistration{{"prefs", "", 0, 0, Prefs, "prints the preference store, one key<TAB>type<TAB>value line per key, sorted by key"}},
    SimCommandRegistration{{"expect-scene", "NAME", 1, 1, ExpectScene, "fails the run unless NAME is the active scene"}},
    SimCommandRegistration{{"set-pref", "KEY TYPE VALUE", 3, SimCommand::kRestOfLine, SetPref, "writes a preference (int, float or string)"}},
    SimCommandRegistration{{"save", "", 0, 0, Save, "saves the preference store and waits for the file"}},
};

}  // namespace

// Input commands: keys, the pointer and named axes, fed the way the desktop
// app feeds window events. Names may hold spaces ("left shift",
// "Mouse Scroll Wheel"), so a trailing number is taken from the end.

#include "apps/sim/name_suggestions.h"
#include "apps/sim/script_command.h"
#include "apps/sim/simulator.h"
#include "platform/input.h"

#include <algorithm>
#include <cmath>

namespace {

// Codes start at 1, so code 0 is not offered as a suggestion. The list is built anew on each call,
// which happens after a name has failed to resolve.
std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    for (int code = 1; code < static_cast<int>(Engine::KeyCode::Count); ++code)
        names.emplace_back(Engine::KeyName(static_cast<Engine::KeyCode>(code)));
    return names;
}

CommandResult UnknownKey(const std::string& name) {
    return CommandResult::BadInput("unknown key '" + name + "'" + SuggestNames(name, KeyNames()));
}

// The words between the command and the last word.
std::string MiddleWords(const ScriptLine& line) {
    // For "hold left shift 2" the loop takes words 1 and 2 and gives "left shift". Comparing i + 1
    // with the size, rather than i with size - 1, keeps the unsigned arithmetic from wrapping on
    // an empty line.
    std::string name;
    for (std::size_t i = 1; i + 1 < line.words.size(); ++i) name += (name.empty() ? "" : " ") + line.words[i];
    return name;
}

CommandResult Key(ScriptContext& context, const ScriptLine& line) {
    Engine::KeyCode key = Engine::KeyCodeFromName(line.Rest(1));
    if (key == Engine::KeyCode::None) return UnknownKey(line.Rest(1));
    Engine::Input::FeedKeyEvent(key, true);
    Engine::Input::FeedKeyEvent(key, false);
    context.simulator.StepFrames(1);  // down and up in this one frame
    return CommandResult::Ok();
}

// Both the name and the duration are checked before the key goes down, so a refused line leaves no
// key held and runs no frames.
CommandResult Hold(ScriptContext& context, const ScriptLine& line) {
    Engine::KeyCode key = Engine::KeyCodeFromName(MiddleWords(line));
    if (key == Engine::KeyCode::None) return UnknownKey(MiddleWords(line));
    auto seconds = ParseFloat(line.words.back());
    auto frames = seconds ? SecondsToFrames(*seconds, context.simulator.Dt()) : std::nullopt;
    if (!frames) return CommandResult::BadInput("seconds must be a number >= 0 and at most 1e9 frames long");
    Engine::Input::FeedKeyEvent(key, true);
    // A hold of 0 seconds still gets one frame with the key down, so the game has a frame in which
    // to see it.
    context.simulator.StepFrames(std::max(1L, *frames));
    Engine::Input::FeedKeyEvent(key, false);
    // The release is fed between frames and needs this one to be noticed. A hold of 5 frames
    // therefore advances the simulation by 6.
    context.simulator.StepFrames(1);
    return CommandResult::Ok();
}

// Reads words 1 and 2 without a size check; pointer and tap are both registered with exactly two
// arguments.
std::optional<Engine::Vec2> ParsePoint(const ScriptLine& line) {
    auto x = ParseFloat(line.words[1]);
    auto y = ParseFloat(line.words[2]);
    if (!x || !y) return std::nullopt;
    return Engine::Vec2{*x, *y};
}

// Runs no frame itself: the move is fed and waits for a later command that steps the simulator.
CommandResult Pointer(ScriptContext&, const ScriptLine& line) {
    auto point = ParsePoint(line);
    if (!point) return CommandResult::BadInput("X and Y must be numbers (pixels, origin bottom left)");
    Engine::Input::FeedMouseMove(point->x, point->y);
    return CommandResult::Ok();
}

// A press in one frame and the release in the next, at a screen point.
CommandResult Tap(ScriptContext& context, const ScriptLine& line) {
    auto point = ParsePoint(line);
    if (!point) return CommandResult::BadInput("X and Y must be numbers (pixels, origin bottom left)");
    // The move comes before the press so that the button goes down at the new point, not where the
    // pointer was left.
    Engine::Input::FeedMouseMove(point->x, point->y);
    Engine::Input::FeedMouseButton(0, true);
    context.simulator.StepFrames(1);
    Engine::Input::FeedMouseButton(0, false);
    context.simulator.StepFrames(1);
    return CommandResult::Ok();
}

// "axis Mouse Scroll Wheel 0.5" gives the name "Mouse Scroll Wheel" and the value 0.5. The name
// must match an entry of kAxisNames exactly, and neither setting nor clearing runs a frame.
CommandResult Axis(ScriptContext&, const ScriptLine& line) {
    std::string name = MiddleWords(line);
    if (std::find(Engine::kAxisNames.begin(), Engine::kAxisNames.end(), name) == Engine::kAxisNames.end()) {
        std::vector<std::string> known(Engine::kAxisNames.begin(), Engine::kAxisNames.end());
        return CommandResult::BadInput("unknown axis '" + name + "'" + SuggestNames(name, known));
    }
    // Tested before the number is parsed, since "off" would otherwise be refused as a bad value.
    if (line.words.back() == "off") {
        Engine::Input::ClearAxis(name);
        return CommandResult::Ok();
    }
    auto value = ParseFloat(line.words.back());
    if (!value) return CommandResult::BadInput("VALUE must be a number or off");
    Engine::Input::SetAxis(name, *value);
    return CommandResult::Ok();
}

// The two numbers are the least and most arguments. Handlers index line.words relying on them:
// hold and axis need at least 2, so the last word is not also the name.
const SimCommandRegistration kCommands[] = {
    SimCommandRegistration{{"key", "NAME", 1, SimCommand::kRestOfLine, Key, "presses and releases a key during the next frame, and runs it"}},
    SimCommandRegistration{{"hold", "NAME SECONDS", 2, SimCommand::kRestOfLine, Hold, "holds a key down for that long, then releases it"}},
    SimCommandRegistration{{"pointer", "X Y", 2, 2, Pointer, "moves the pointer (pixels, origin at the bottom left)"}},
    SimCommandRegistration{{"tap", "X Y", 2, 2, Tap, "presses the primary button at a point in one frame and releases it in the next"}},
    SimCommandRegistration{{"axis", "NAME VALUE|off", 2, SimCommand::kRestOfLine, Axis, "sets a named axis or gives it back to the devices"}},
};

}  // namespace

// Script commands that change the device's screen, so scripts can watch the
// game manager's display watch: `screen W H`, `orientation NAME`.

#include "apps/sim/script_command.h"
#include "core/display/messages/display_messages.h"
#include "platform/camera.h"

#include <array>
#include <cctype>

namespace {

using Engine::DeviceOrientation;

// Changes the simulated device's screen size and orientation through Engine::Screen, as if the
// window had been resized or the device turned. Both handlers check the whole input before they
// touch the screen, so a refused command changes nothing. Neither runs a frame, so a script has to
// run some before it looks for reactions that come with a frame.
CommandResult SetScreen(ScriptContext&, const ScriptLine& line) {
    auto width = ParseLong(line.words[1]);
    auto height = ParseLong(line.words[2]);
    // The upper bound also keeps both values well inside int, so the casts below lose nothing.
    if (!width || !height || *width <= 0 || *height <= 0 || *width > 100000 || *height > 100000)
        return CommandResult::BadInput("width and height must be whole numbers of pixels above 0");
    Engine::Screen::SetSize(static_cast<int>(*width), static_cast<int>(*height));
    return CommandResult::Ok();
}

// "LandscapeLeft", "landscape left" and "landscape_left" all name one orientation.
std::string Folded(std::string_view name) {
    std::string folded;
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

CommandResult SetOrientation(ScriptContext&, const ScriptLine& line) {
    static constexpr std::array kAll{
        DeviceOrientation::Unknown,       DeviceOrientation::Portrait,       DeviceOrientation::PortraitUpsideDown,
        DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeRight, DeviceOrientation::FaceUp,
        DeviceOrientation::FaceDown};
    // Taking the rest of the line lets the name be several words: `orientation landscape left`
    // folds to "landscapeleft".
    std::string wanted = Folded(line.Rest(1));
    for (DeviceOrientation orientation : kAll) {
        // The engine's own text is folded too, so its case and separators do not matter for the
        // match.
        if (Folded(Keelwork::Display::Messages::OrientationText(orientation)) != wanted) continue;
        Engine::Screen::SetOrientation(orientation);
        return CommandResult::Ok();
    }
    return CommandResult::BadInput("unknown orientation '" + line.Rest(1) +
                                   "' (Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown, "
                                   "Unknown)");
}

const SimCommandRegistration kCommands[] = {
    SimCommandRegistration{{"screen", "W H", 2, 2, SetScreen, "sets the screen size in pixels"}},
    SimCommandRegistration{{"orientation", "NAME", 1, SimCommand::kRestOfLine, SetOrientation, "turns the device (Portrait, LandscapeLeft...)"}},
};

}  // namespace

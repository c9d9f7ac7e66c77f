// The player's camera in scripts:
//   camera         its state, one "camera FIELD VALUE" line each: mode (first
//                  or third), position X Y Z, rotation PITCH YAW ROLL (degrees,
//                  pitch up +), zoom (the third-person distance asked for),
//                  distance (from the followed head to the camera), dip
//                  (the landing dip, 0 when level) and fov (the field of view,
//                  degrees: narrower while aiming down the sights)
//   scroll NOTCHES turns the mouse wheel during the next frame (away from the
//                  user +) and runs it: the third-person zoom
// The camera toggle is the kit's: `key v` taps it, `hold v SECONDS` holds it.

#include "apps/sim/script_command.h"
#include "apps/sim/simulator.h"
#include "combat/camera/camera_control.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace {

CameraControl* FindCameraControl() {
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->GetComponent<CameraControl>() : nullptr;
}

// Pitch up positive, each angle in -180..180, as `look` takes them.
Engine::Vec3 ViewAngles(const Engine::Quat& rotation) {
    Engine::Vec3 euler = Engine::Math::ToEuler(rotation);
    auto wrap = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
    return {-wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

CommandResult Camera(ScriptContext& context, const ScriptLine&) {
    CameraControl* control = FindCameraControl();
    if (!control) return CommandResult::Failed("the main camera has no CameraControl");
    auto line = [&context](std::string_view field, const std::string& value) {
        context.out << "camera " << field << ' ' << value << '\n';
    };
    const Engine::Transform& transform = control->GetTransform();
    const Engine::Vec3 at = transform.Position();
    const Engine::Vec3 angles = ViewAngles(transform.Rotation());
    line("mode", control->thirdPersonActive ? "third" : "first");
    line("position", fmt::format("{:.2f} {:.2f} {:.2f}", at.x, at.y, at.z));
    line("rotation", fmt::format("{:.2f} {:.2f} {:.2f}", angles.x, angles.y, angles.z));
    line("zoom", fmt::format("{:.2f}", control->zoomDistance));
    line("distance", fmt::format("{:.2f}", control->Enabled() ? glm::distance(at, control->FollowPoint()) : 0.0f));
    line("dip", fmt::format("{:.2f}", control->landValue));
    const auto* camera = control->GetComponent<Engine::Camera>();
    line("fov", fmt::format("{:.2f}", camera ? camera->FieldOfView : 0.0f));
    return CommandResult::Ok();
}

CommandResult Scroll(ScriptContext& context, const ScriptLine& line) {
    auto notches = ParseFloat(line.words[1]);
    if (!notches || !std::isfinite(*notches)) return CommandResult::BadInput("NOTCHES must be a number");
    Engine::Input::FeedScroll(*notches);
    context.simulator.StepFrames(1);
    return CommandResult::Ok();
}

const SimCommandRegistration kCommands[] = {
    SimCommandRegistration{{"camera", "", 0, 0, Camera, "prints the player's camera"}},
    SimCommandRegistration{{"scroll", "NOTCHES", 1, 1, Scroll, "turns the mouse wheel for one frame"}},
};

}  // namespace

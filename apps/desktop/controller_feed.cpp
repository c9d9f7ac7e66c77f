/*
 * Translates SDL game controller events into engine axis and key input. Feed is the way in: device
 * events open and close pads, while motion and button events pass through the mapping functions
 * and on to Engine::Input. Pads are not told apart there, so they drive one shared set of axes and
 * keys. The open handles belong to this object until Close or the destructor releases them.
 */
#include "apps/desktop/controller_feed.h"

#include "platform/log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Desktop {
namespace {

using Engine::ControllerAxis;
using Engine::KeyCode;

// Sticks at rest rarely read exactly 0; below this they count as centred.
constexpr float kStickDeadZone = 0.15f;

ControllerAxis EngineAxis(SDL_GameControllerAxis axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return ControllerAxis::LeftStickX;
        case SDL_CONTROLLER_AXIS_LEFTY: return ControllerAxis::LeftStickY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return ControllerAxis::RightStickX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return ControllerAxis::RightStickY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return ControllerAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return ControllerAxis::RightTrigger;
        // Count doubles as "no such axis", and Feed drops it.
        default: return ControllerAxis::Count;
    }
}

}  // namespace

ControllerFeed::ControllerFeed() {
    // SDL reports the pads present at start as added devices, so they open through Feed.
    _initialised = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_initialised) Engine::Log::Warning("Game controllers are off: {}", SDL_GetError());
}

ControllerFeed::~ControllerFeed() {
    // Pads are closed before the subsystem behind them, which is given back only if the
    // constructor managed to start it.
    for (SDL_GameController* controller : _open) SDL_GameControllerClose(controller);
    if (_initialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

float ControllerFeed::AxisValue(SDL_GameControllerAxis axis, Sint16 raw) {
    // Raw values run from -32768 to 32767, so full negative travel comes out slightly below -1 and
    // is clamped.
    float value = std::max(static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    // Triggers rest at 0 and pull one way only, so they skip the dead zone and the sign handling.
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return std::max(value, 0.0f);
    // Past the dead zone the stick still reaches 1, without a jump at its edge.
    float magnitude = std::abs(value);
    // The travel left outside the dead zone is stretched over 0 to 1: a reading of 0.575 gives
    // (0.575 - 0.15) / 0.85 = 0.5.
    float live = magnitude <= kStickDeadZone ? 0.0f : (magnitude - kStickDeadZone) / (1 - kStickDeadZone);
    float signedValue = std::copysign(live, value);
    // SDL counts down as positive; the game, like its mouse, counts up.
    bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // A stick pushed fully up reads -1 from SDL and leaves here as 1.
    return vertical ? -signedValue : signedValue;
}

KeyCode ControllerFeed::ButtonKey(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::GamepadA;
        case SDL_CONTROLLER_BUTTON_B: return KeyCode::GamepadB;
        case SDL_CONTROLLER_BUTTON_X: return KeyCode::GamepadX;
        case SDL_CONTROLLER_BUTTON_Y: return KeyCode::GamepadY;
        case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::GamepadBack;
        case SDL_CONTROLLER_BUTTON_GUIDE: return KeyCode::GamepadGuide;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::GamepadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return KeyCode::GamepadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return KeyCode::GamepadRightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::GamepadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::GamepadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::GamepadDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::GamepadDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::GamepadDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::GamepadDpadRight;
        default: return KeyCode::None;
    }
}

void ControllerFeed::Feed(const SDL_Event& event) {
    switch (event.type) {
        // SDL puts a device index in `which` when a pad is added but an instance id when one is
        // removed, so the two cannot be swapped; Close therefore searches by instance id.
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION: {
            auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
            if (ControllerAxis engineAxis = EngineAxis(axis); engineAxis != ControllerAxis::Count)
                Engine::Input::FeedControllerAxis(engineAxis, AxisValue(axis, event.caxis.value));
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            KeyCode key = ButtonKey(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            if (key != KeyCode::None) Engine::Input::FeedKeyEvent(key, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        default: break;
    }
}

void ControllerFeed::Open(int deviceIndex) {
    // A pad that fails to open is left out of the list, and its later removal finds nothing to
    // close.
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        _open.push_back(controller);
        Engine::Log::Info("Game controller connected: {}", SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "unnamed");
    }
}

// A pad pulled out mid-move must not leave the player walking.
void ControllerFeed::Close(SDL_JoystickID id) {
    auto found = std::find_if(_open.begin(), _open.end(), [&](SDL_GameController* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
    });
    if (found == _open.end()) return;
    SDL_GameControllerClose(*found);
    _open.erase(found);
    // Input is fed without saying which pad it came from, so the reset covers the shared axes and
    // buttons as a whole, including those another pad may be holding.
    for (int i = 0; i < static_cast<int>(ControllerAxis::Count); ++i)
        Engine::Input::FeedControllerAxis(static_cast<ControllerAxis>(i), 0);
    // This walks the enum by value, so the gamepad keys must stay consecutive from GamepadA to
    // GamepadDpadRight.
    for (int key = static_cast<int>(KeyCode::GamepadA); key <= static_cast<int>(KeyCode::GamepadDpadRight); ++key)
        Engine::Input::FeedKeyEvent(static_cast<KeyCode>(key), false);
}

}  // namespace Desktop

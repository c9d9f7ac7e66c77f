#pragma once
// Game controllers into the engine's input through SDL's game-controller
// API: sticks and triggers as the controller axes, buttons as the gamepad
// keys (names in platform/input.h). Pads plugged in while the game runs are
// opened as they come.

#include "platform/input.h"

#include <SDL_gamecontroller.h>

#include <vector>

union SDL_Event;

namespace Desktop {

class ControllerFeed {
public:
    ControllerFeed();
    ~ControllerFeed();
    ControllerFeed(const ControllerFeed&) = delete;
    ControllerFeed& operator=(const ControllerFeed&) = delete;

    void Feed(const SDL_Event& event);

    // A stick or trigger's raw reading in the axis's range, less the dead
    // zone: sticks -1..1 with up positive, triggers 0..1.
    static float AxisValue(SDL_GameControllerAxis axis, Sint16 raw);
    // KeyCode::None for buttons the game does not name.
    static Engine::KeyCode ButtonKey(SDL_GameControllerButton button);

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);

    bool _initialised = false;
    std::vector<SDL_GameController*> _open;
};

}  // namespace Desktop

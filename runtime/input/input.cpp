/*
 * Forwards static input calls to the InputSystem of the current world. The Feed calls for keys,
 * buttons, mouse movement and scroll only queue or add up input, so a press fed now shows in
 * GetKeyDown after the next BeginFrame. Controller axes, axis overrides and the touch count are
 * stored at once. Keys and buttons are checked here before they are queued, because BeginFrame
 * uses them as array indexes without a check of its own.
 */
#include "platform/input.h"

#include "platform/log.h"
#include "runtime/input/input_system.h"

namespace Engine {
namespace {

InputSystem& System() { return World::Current().Get<InputSystem>(); }

bool ValidKey(KeyCode key) {
    // Both ends are excluded: None is not a key, and Count is the size of the key array.
    if (key > KeyCode::None && key < KeyCode::Count) return true;
    Log::Warning("Input: ignored event for key {}", static_cast<int>(key));
    return false;
}

bool ValidButton(int button) {
    if (button >= 0 && button < InputSystem::kMouseButtons) return true;
    Log::Warning("Input: ignored event for mouse button {}", button);
    return false;
}

KeyCode KeyByName(std::string_view name) {
    KeyCode key = KeyCodeFromName(name);
    // The warning is not limited to once, so polling a misspelt name each frame logs each frame.
    if (key == KeyCode::None) Log::Warning("Input: unknown key name '{}'", name);
    return key;
}

}  // namespace

// The name overloads search the name table on each call; the KeyCode ones go straight to the key's
// slot.
bool Input::GetKey(std::string_view name) { return GetKey(KeyByName(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(KeyByName(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(KeyByName(name)); }
bool Input::GetKey(KeyCode key) { return System().Key(key).held; }
bool Input::GetKeyDown(KeyCode key) { return System().Key(key).down; }
bool Input::GetKeyUp(KeyCode key) { return System().Key(key).up; }
bool Input::AnyKey() { return System().AnyKeyHeld(); }
bool Input::AnyKeyDown() { return System().AnyKeyWentDown(); }

bool Input::GetMouseButton(int button) { return System().MouseButton(button).held; }
bool Input::GetMouseButtonDown(int button) { return System().MouseButton(button).down; }
bool Input::GetMouseButtonUp(int button) { return System().MouseButton(button).up; }
Vec3 Input::MousePosition() { return Vec3(System().MousePosition(), 0); }
Vec2 Input::MousePositionDelta() { return System().MouseDelta(); }
float Input::MouseScrollDelta() { return System().ScrollNotches(); }

float Input::GetAxis(std::string_view name) { return System().Axis(name); }
int Input::TouchCount() { return System().TouchCount(); }

void Input::FeedKeyEvent(KeyCode key, bool down) {
    if (ValidKey(key)) System().QueueKey(key, down);
}

// Takes an absolute position, from which the system derives motion; FeedMouseMotion adds motion
// and leaves the position alone.
void Input::FeedMouseMove(float x, float y) { System().QueueMouseMove({x, y}); }
void Input::FeedMouseMotion(float dx, float dy) { System().QueueMouseMotion({dx, dy}); }

void Input::FeedMouseButton(int button, bool down) {
    if (ValidButton(button)) System().QueueMouseButton(button, down);
}

void Input::FeedScroll(float notches) { System().QueueScroll(notches); }

void Input::FeedControllerAxis(ControllerAxis axis, float value) {
    // An axis out of range is dropped without a log line, and the value is not clamped.
    if (axis >= ControllerAxis::LeftStickX && axis < ControllerAxis::Count) System().SetControllerAxis(axis, value);
}
// The override beats keys, stick and mouse for that name until ClearAxis removes it.
void Input::SetAxis(std::string name, float value) { System().SetAxis(std::move(name), value); }
void Input::ClearAxis(std::string_view name) { System().ClearAxis(name); }

void Input::SetTouchCount(int count) {
    if (count < 0) {
        Log::Warning("Input: touch count {} is not valid; using 0", count);
        count = 0;
    }
    System().SetTouchCount(count);
}

}  // namespace Engine

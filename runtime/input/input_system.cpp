/*
 * Turns queued input into state that holds for one frame. BeginFrame clears the last frame's
 * edges, replays key and button events in the order they came, and takes over the pending mouse
 * position, motion and scroll. Key, button and mouse reads then stay the same until the next
 * BeginFrame. Axis puts overrides first, then combines held keys with the sticks, scales the
 * mouse, or reads a controller axis by name.
 */
#include "runtime/input/input_system.h"

#include "platform/log.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Shared answer for a key or button out of range, so the lookups can return a reference without
// failing.
const InputSystem::Switch kReleased{};

// Joins several lambdas into one visitor, from which std::visit picks the overload that matches
// the event's type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void InputSystem::Switch::Press() {
    // A repeated press of a held key makes no second down edge.
    if (held) return;
    held = true;
    down = true;
}

void InputSystem::Switch::Release() {
    if (!held) return;
    held = false;
    // The down edge is left set: a press and release queued in the same frame end with held false
    // and both down and up true, so a quick tap is still seen.
    up = true;
}

void InputSystem::BeginFrame() {
    // Edges are cleared before the replay; clearing afterwards would wipe the ones it makes.
    for (Switch& key : _keys) key.ClearEdges();
    for (Switch& button : _buttons) button.ClearEdges();
    for (const auto& event : _queue) {
        std::visit(Overloaded{
                       [&](const KeyEvent& e) { e.down ? _keys[static_cast<std::size_t>(e.key)].Press() : _keys[static_cast<std::size_t>(e.key)].Release(); },
                       [&](const ButtonEvent& e) { e.down ? _buttons[e.button].Press() : _buttons[e.button].Release(); },
                   },
                   event);
    }
    _queue.clear();
    _mousePosition = _pendingPosition;
    // Motion and scroll are amounts for one frame, so their totals go back to zero; otherwise one
    // movement would count again in each later frame. The position simply carries over.
    _mouseDelta = std::exchange(_pendingMotion, Vec2{0, 0});
    _scroll = std::exchange(_pendingScroll, 0.0f);
}

const InputSystem::Switch& InputSystem::Key(KeyCode key) const {
    auto index = static_cast<std::size_t>(key);
    return index > 0 && index < _keys.size() ? _keys[index] : kReleased;
}

const InputSystem::Switch& InputSystem::MouseButton(int button) const {
    return button >= 0 && button < kMouseButtons ? _buttons[button] : kReleased;
}

// Counts mouse buttons as keys, but not controller axes.
bool InputSystem::AnyKeyHeld() const {
    return std::any_of(_keys.begin(), _keys.end(), [](const Switch& s) { return s.held; }) ||
           std::any_of(_buttons.begin(), _buttons.end(), [](const Switch& s) { return s.held; });
}

bool InputSystem::AnyKeyWentDown() const {
    return std::any_of(_keys.begin(), _keys.end(), [](const Switch& s) { return s.down; }) ||
           std::any_of(_buttons.begin(), _buttons.end(), [](const Switch& s) { return s.down; });
}

// The first position is where the pointer already was, not a sweep from the
// corner: counted as motion it would turn a first-person view at start.
void InputSystem::QueueMouseMove(Vec2 position) {
    // Steps add up within a frame: x going from 10 to 15 to 12 leaves a motion of 2.
    if (_pointerKnown) _pendingMotion += position - _pendingPosition;
    _pointerKnown = true;
    _pendingPosition = position;
}

void InputSystem::ClearAxis(std::string_view name) {
    if (auto found = _axisOverrides.find(name); found != _axisOverrides.end()) _axisOverrides.erase(found);
}

float InputSystem::KeyAxis(KeyCode negative, KeyCode positive, KeyCode negativeAlt, KeyCode positiveAlt) const {
    // Opposite keys cancel to 0, which makes Axis fall back to the stick. Two keys for the same
    // direction count once.
    float value = 0;
    if (Key(negative).held || Key(negativeAlt).held) value -= 1;
    if (Key(positive).held || Key(positiveAlt).held) value += 1;
    return value;
}

float InputSystem::Axis(std::string_view name) const {
    if (auto found = _axisOverrides.find(name); found != _axisOverrides.end()) return found->second;
    if (name == "Horizontal")
        return KeysOrStick(KeyAxis(KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow), ControllerAxis::LeftStickX);
    if (name == "Vertical")
        return KeysOrStick(KeyAxis(KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow), ControllerAxis::LeftStickY);
    // At 0.1 per pixel, 30 pixels in a frame read as 3.
    if (name == "Mouse X") return _mouseDelta.x * kMouseAxisPerPixel;
    if (name == "Mouse Y") return _mouseDelta.y * kMouseAxisPerPixel;
    if (name == "Mouse Scroll Wheel") return _scroll * kScrollAxisPerNotch;
    for (std::size_t i = 0; i < _controllerAxes.size(); ++i)
        if (name == ControllerAxisName(static_cast<ControllerAxis>(i))) return _controllerAxes[i];
    if (_warnedAxes.insert(std::string(name)).second) Log::Warning("Input: unknown axis '{}' reads 0", name);
    return 0;
}

}  // namespace Engine

#pragma once
// The per-world input state behind the Input facade. Fed events queue up
// and are applied at the start of each frame, which is when the edges
// (down / up this frame) are decided.

#include "platform/engine/world.h"
#include "platform/input.h"

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class InputSystem : public Subsystem {
public:
    static constexpr int kMouseButtons = 3;
    static constexpr float kMouseAxisPerPixel = 0.1f;
    static constexpr float kScrollAxisPerNotch = 0.1f;

    void BeginFrame() override;

    // Edge state of one key or button.
    struct Switch {
        bool held = false, down = false, up = false;
        void Press();
        void Release();
        void ClearEdges() { down = up = false; }
    };

    const Switch& Key(KeyCode key) const;
    const Switch& MouseButton(int button) const;
    bool AnyKeyHeld() const;
    bool AnyKeyWentDown() const;
    Vec2 MousePosition() const { return _mousePosition; }
    Vec2 MouseDelta() const { return _mouseDelta; }
    float ScrollNotches() const { return _scroll; }
    float Axis(std::string_view name) const;
    int TouchCount() const { return _touchCount; }

    void QueueKey(KeyCode key, bool down) { _queue.push_back(KeyEvent{key, down}); }
    void QueueMouseButton(int button, bool down) { _queue.push_back(ButtonEvent{button, down}); }
    void QueueMouseMove(Vec2 position);
    void QueueMouseMotion(Vec2 delta) { _pendingMotion += delta; }
    void QueueScroll(float amount) { _pendingScroll += amount; }
    // Controller axes read their latest position, with no frame edge.
    void SetControllerAxis(ControllerAxis axis, float value) { _controllerAxes[static_cast<std::size_t>(axis)] = value; }
    void SetAxis(std::string name, float value) { _axisOverrides[std::move(name)] = value; }
    void ClearAxis(std::string_view name);
    void SetTouchCount(int count) { _touchCount = count; }

private:
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct ButtonEvent {
        int button;
        bool down;
    };
    float KeyAxis(KeyCode negative, KeyCode positive, KeyCode negativeAlt, KeyCode positiveAlt) const;
    float ControllerAxisValue(ControllerAxis axis) const { return _controllerAxes[static_cast<std::size_t>(axis)]; }
    // The keys' direction when any is held, else the stick's.
    float KeysOrStick(float keys, ControllerAxis stick) const { return keys != 0 ? keys : ControllerAxisValue(stick); }

    std::array<Switch, static_cast<std::size_t>(KeyCode::Count)> _keys{};
    std::array<Switch, kMouseButtons> _buttons{};
    std::vector<std::variant<KeyEvent, ButtonEvent>> _queue;
    Vec2 _pendingPosition{0, 0}, _mousePosition{0, 0};
    bool _pointerKnown = false;  // a position has been reported
    Vec2 _pendingMotion{0, 0}, _mouseDelta{0, 0};
    float _pendingScroll = 0, _scroll = 0;
    std::array<float, static_cast<std::size_t>(ControllerAxis::Count)> _controllerAxes{};
    std::map<std::string, float, std::less<>> _axisOverrides;
    int _touchCount = 0;
    mutable std::set<std::string, std::less<>> _warnedAxes;  // each unknown name is logged once
};

}  // namespace Engine

#pragma once
// Keyboard, mouse and named axes, as seen by game code during a frame.
//
// The desktop app (from window events) and the simulator (from its script)
// feed events at any time; they take effect at the start of the next frame,
// which is when "went down / went up this frame" is decided. A key pressed
// and released before one frame reads as both down and up in that frame.
//
// Mouse positions are screen pixels with the origin at the bottom left.
// Keys are named by their place on a US keyboard: the desktop app reads them
// by position, so KeyCode::W is the key above S on any layout (Z on AZERTY).
// KeyDisplayName gives what the player's own keyboard prints on it.
//
// Axes: "Horizontal" (A/D, ←/→, else the left stick) and "Vertical" (S/W,
// ↓/↑, else the left stick) from the keys, "Mouse X" / "Mouse Y" from the
// pointer motion (0.1 per pixel, up is positive), "Mouse Scroll Wheel" (0.1
// per notch, away from the user is positive) from the wheel; a value set with
// SetAxis overrides an axis until cleared.
//
// Game controllers: the sticks are the axes "Left Stick X", "Left Stick Y",
// "Right Stick X" and "Right Stick Y" (-1..1, right and up positive, with a
// small dead zone), the triggers "Left Trigger" and "Right Trigger" (0..1);
// the buttons are keys (KeyCode::GamepadA..., "gamepad a" by name), named by
// place on the usual four-button pad: A at the bottom, Y at the top.

#include "platform/engine/math.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class KeyCode {
    None = 0,
    Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Punctuation, by its place on a US keyboard.
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
    // Game controller buttons.
    GamepadA, GamepadB, GamepadX, GamepadY, GamepadBack, GamepadGuide, GamepadStart,
    GamepadLeftStick, GamepadRightStick, GamepadLeftShoulder, GamepadRightShoulder,
    GamepadDpadUp, GamepadDpadDown, GamepadDpadLeft, GamepadDpadRight,
    Count
};

// The axes GetAxis reads from the devices (see above).
inline constexpr std::array<std::string_view, 5> kAxisNames{"Horizontal", "Vertical", "Mouse X", "Mouse Y",
                                                             "Mouse Scroll Wheel"};

// The back key of a phone is Escape.
inline constexpr KeyCode BackKey = KeyCode::Escape;

// Case-insensitive names: "escape", "space", "w", "7", "left shift",
// "right ctrl", "up", "f1", "return"/"enter", "-", "/", "keypad 7",
// "keypad enter", "gamepad a", "gamepad dpad up"... None for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyName(KeyCode key);  // lower case, "" for None

// What the player's keyboard prints on the key, for settings and help
// screens ("Z" for KeyCode::W on AZERTY). Without a keyboard layout (the
// simulator) it is the key's name with its first letter capitalised.
std::string KeyDisplayName(KeyCode key);
// The desktop app installs its keyboard layout's names; an empty answer, or
// no provider, falls back to the key's name.
void SetKeyDisplayNames(std::function<std::string(KeyCode)> provider);

// The game controller's analogue inputs, as named in the comment above.
enum class ControllerAxis { LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger, Count };
std::string_view ControllerAxisName(ControllerAxis axis);

class Input {
public:
    // ---- read by game code ----
    static bool GetKey(KeyCode key);       // held
    static bool GetKeyDown(KeyCode key);   // went down this frame
    static bool GetKeyUp(KeyCode key);     // went up this frame
    // By name; an unknown name reads false with a warning.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool AnyKey();
    static bool AnyKeyDown();

    // Buttons 0 (left, the primary pointer), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec3 MousePosition();       // z is 0
    static Vec2 MousePositionDelta();  // pixels moved since last frame
    static float MouseScrollDelta();   // wheel notches turned since last frame

    static float GetAxis(std::string_view name);  // unknown axes read 0
    // Axes are not smoothed, so the raw value is the same.
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    static int TouchCount();

    // ---- fed by the desktop app and the simulator ----
    static void FeedKeyEvent(KeyCode key, bool down);
    // Absolute, origin bottom left; also counts as motion, except the first
    // position reported, which only says where the pointer is.
    static void FeedMouseMove(float x, float y);
    static void FeedMouseMotion(float dx, float dy);  // relative motion only, y up
    static void FeedMouseButton(int button, bool down);
    static void FeedScroll(float notches);
    // A controller axis's position now, already in the axis's range.
    static void FeedControllerAxis(ControllerAxis axis, float value);
    static void SetAxis(std::string name, float value);
    static void ClearAxis(std::string_view name);
    static void SetTouchCount(int count);
};

}  // namespace Engine

#pragma once
// KitInput: the player's actions read through rebindable bindings, plus the
// look and move axes. Bindings, look sensitivity (plain and zoomed) and
// invert-Y live in the preference store:
//   "KitBindings"          string  "Fire=mouse left;Reload=r;..." (action=input, ';' between)
//   "KitLookSensitivity"   float   degrees per mouse-axis unit (default 2)
//   "KitZoomSensitivity"   float   the same while zoomed (default 1)
//   "KitInvertY"           int     1 turns the view down when the mouse goes up
// They are read at start and by ReloadSettings(); the settings window calls
// ListActions / Rebind / ResetToDefaults and the store is written at once.
// A bindings text that does not parse falls back to the defaults (warned)
// and stays as it is until the player changes a binding; an unknown action
// or input name in it is warned about and skipped.
//
// Inputs are key names as Input knows them ("w", "left shift", "space",
// "gamepad a"), "mouse left", "mouse right", "mouse middle" and the game
// controller's "left trigger" and "right trigger". Each action has one
// keyboard-or-mouse input and one controller input (a text may name an
// action twice, once for each); the controller's left stick also moves and
// its right stick also looks.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kit {

enum class KitAction {
    MoveForward, MoveBack, MoveLeft, MoveRight,
    Fire, Reload, Zoom, Sprint, Crouch, Jump, LeanLeft, LeanRight, Use,
    Weapon1, Weapon2, Weapon3, Weapon4, Weapon5,
    CameraToggle, Pause,
    Count
};

// "MoveForward", "Fire"... ; empty for Count.
std::string_view ActionName(KitAction action);
std::optional<KitAction> ActionFromName(std::string_view name);

// One input an action listens to: a key or a mouse button.
struct KitBinding {
    enum class Kind { None, Key, Mouse, Trigger };
    Kind kind = Kind::None;
    int code = 0;  // KeyCode, mouse button number, or trigger (0 left, 1 right)
    // A controller input (a gamepad button or trigger).
    bool OnController() const;

    bool operator==(const KitBinding&) const = default;
    // "w", "mouse left", "" for none.
    std::string Name() const;
    // None for a name that is neither.
    static std::optional<KitBinding> FromName(std::string_view name);
};

// The bindings of every action, with their text form.
class KitBindingSet {
public:
    static KitBindingSet Defaults();
    // Reads the stored text. Bad entries are warned about; a text that does
    // not parse at all answers none.
    static std::optional<KitBindingSet> Parse(std::string_view text);
    std::string Text() const;

    // The keyboard-or-mouse input, and the controller input.
    const KitBinding& Get(KitAction action) const { return _bindings[Index(action)][0]; }
    const KitBinding& GetController(KitAction action) const { return _bindings[Index(action)][1]; }
    // Binds the input to the action, in the controller's slot when it is a
    // controller input; an action that had it loses it (answered).
    std::optional<KitAction> Bind(KitAction action, KitBinding binding);
    // Leaves the action without its keyboard-or-mouse (or controller) input.
    void Unbind(KitAction action, bool controller);

private:
    static std::size_t Index(KitAction action) { return static_cast<std::size_t>(action); }
    std::array<std::array<KitBinding, 2>, static_cast<std::size_t>(KitAction::Count)> _bindings{};
};

class KitInput final : public Engine::Behaviour {
    ZS_COMPONENT(KitInput)
public:
    static constexpr float kDefaultLookSensitivity = 2;
    static constexpr float kDefaultZoomSensitivity = 1;

    void Awake() override;
    void Update() override;

    // ---- read by the kit and the camera ----
    bool Held(KitAction action) const;
    bool Pressed(KitAction action) const;  // went down this frame
    bool Released(KitAction action) const;
    // x strafe (right +), y forward (+), each -1..1.
    Engine::Vec2 MoveAxes() const { return _move; }
    bool Moving() const { return _move.x != 0 || _move.y != 0; }
    // Degrees to turn this frame: x yaw (right +), y pitch (up +).
    Engine::Vec2 LookDelta(bool zoomed) const;
    // Wheel notches turned this frame (away from the user +); 0 while the
    // camera code takes the wheel.
    float WeaponWheel() const;
    // Set by the camera code while the wheel zooms the view instead of changing weapons.
    bool wheelForCamera = false;
    bool CameraTogglePressed() const { return Pressed(KitAction::CameraToggle); }
    bool CameraToggleHeld() const { return Held(KitAction::CameraToggle); }
    bool FireHeld() const { return Held(KitAction::Fire); }
    // No grenades in this kit: always false.
    bool GrenadeHeld() const { return false; }

    // ---- scripts ----
    // Holds the move axes at a value until cleared (the simulator's `move`).
    void SetScriptedMove(std::optional<Engine::Vec2> axes) { _scriptedMove = axes; }

    // ---- the settings window ----
    static std::vector<KitAction> ListActions();
    const KitBinding& BindingOf(KitAction action) const { return _bindings.Get(action); }
    const KitBinding& ControllerBindingOf(KitAction action) const { return _bindings.GetController(action); }
    // Binds and saves to the store; answers the action that lost the input.
    std::optional<KitAction> Rebind(KitAction action, KitBinding binding);
    void ResetToDefaults();
    float LookSensitivity() const { return _lookSensitivity; }
    float ZoomSensitivity() const { return _zoomSensitivity; }
    bool InvertY() const { return _invertY; }
    void SetLookSensitivity(float value);
    void SetZoomSensitivity(float value);
    void SetInvertY(bool invert);
    // Reads every setting from the store again.
    void ReloadSettings();

private:
    bool Query(const KitBinding& binding, int which) const;
    bool Query(KitAction action, int which) const;
    void StoreBindings() const;

    KitBindingSet _bindings = KitBindingSet::Defaults();
    float _lookSensitivity = kDefaultLookSensitivity;
    float _zoomSensitivity = kDefaultZoomSensitivity;
    bool _invertY = false;
    Engine::Vec2 _move{0, 0};
    std::optional<Engine::Vec2> _scriptedMove;
    // The triggers as buttons: held now and in the frame before.
    std::array<bool, 2> _triggerHeld{};
    std::array<bool, 2> _triggerWasHeld{};
};

}  // namespace Kit

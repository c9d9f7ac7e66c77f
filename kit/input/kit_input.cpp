// Reads the bound inputs each frame and keeps the look settings.

#include "platform/cursor.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/kit/kit_input.h"
#include "platform/log.h"
#include "platform/prefs.h"

#include <cmath>

namespace Kit {
namespace {

using Engine::Input;
using Engine::Prefs;

// Preference keys the settings are stored under. Changing one leaves the value a player saved
// under the old key unread.
constexpr const char* kBindingsKey = "KitBindings";
constexpr const char* kLookKey = "KitLookSensitivity";
constexpr const char* kZoomKey = "KitZoomSensitivity";
constexpr const char* kInvertKey = "KitInvertY";
// Beyond this the view spins uncontrollably: such a value is a broken setting.
constexpr float kMaxSensitivity = 50;
// A trigger pulled past this counts as a pressed button.
constexpr float kTriggerPressed = 0.5f;
// Degrees a second the right stick turns the view at full tilt and sensitivity 1.
constexpr float kStickDegreesPerSecond = 60;

float Axis(Engine::ControllerAxis axis) { return Input::GetAxis(Engine::ControllerAxisName(axis)); }

// Which state of a button is asked for: down now, gone down this frame, or let go this frame. The
// Query methods take it as a plain int and treat a value that is neither kHeld nor kDown as kUp.
enum Query { kHeld, kDown, kUp };

// The stored sensitivity, or the default (warned) when it is not usable.
float ReadSensitivity(const char* key, float fallback) {
    if (!Prefs::HasKey(key)) return fallback;
    float value = Prefs::GetFloat(key, -1);
    // The finite test has to be there because NaN fails both comparisons and would pass as usable.
    // 50 itself is accepted; 0, -1 and 50.5 fall back to the default.
    if (!std::isfinite(value) || value <= 0 || value > kMaxSensitivity) {
        Engine::Log::Warning("KitInput: setting '{}' is not a sensitivity in (0, {}], using {}", key, kMaxSensitivity,
                             fallback);
        return fallback;
    }
    return value;
}

}  // namespace

void KitInput::Awake() { ReloadSettings(); }

// Starts from the defaults, so a missing or unparsable bindings setting still leaves a full set.
// It can be called again after the stored preferences change.
void KitInput::ReloadSettings() {
    _bindings = KitBindingSet::Defaults();
    if (Prefs::HasKey(kBindingsKey)) {
        std::optional<KitBindingSet> stored = KitBindingSet::Parse(Prefs::GetString(kBindingsKey));
        if (stored)
            _bindings = *stored;
        else
            Engine::Log::Warning("KitInput: the bindings setting does not parse; using the default bindings");
    }
    _lookSensitivity = ReadSensitivity(kLookKey, kDefaultLookSensitivity);
    _zoomSensitivity = ReadSensitivity(kZoomKey, kDefaultZoomSensitivity);
    _invertY = Prefs::GetInt(kInvertKey, 0) != 0;
}

void KitInput::Update() {
    // Last frame's trigger state is saved before the new one is read, since Query finds presses
    // and releases by comparing the two. A trigger going from 0.3 to 0.7 gives before = false, now
    // = true: a press. A second Update in the same frame would make both equal and lose it.
    _triggerWasHeld = _triggerHeld;
    _triggerHeld = {Axis(Engine::ControllerAxis::LeftTrigger) > kTriggerPressed,
                    Axis(Engine::ControllerAxis::RightTrigger) > kTriggerPressed};
    // A scripted move replaces keys and stick. The triggers are read above this return, so actions
    // bound to them keep working during it.
    if (_scriptedMove) {
        _move = *_scriptedMove;
        return;
    }
    auto axis = [this](KitAction plus, KitAction minus) {
        // Opposite keys held together cancel out to 0.
        return (Held(plus) ? 1.0f : 0.0f) - (Held(minus) ? 1.0f : 0.0f);
    };
    Engine::Vec2 keys{axis(KitAction::MoveRight, KitAction::MoveLeft), axis(KitAction::MoveForward, KitAction::MoveBack)};
    Engine::Vec2 stick{Axis(Engine::ControllerAxis::LeftStickX), Axis(Engine::ControllerAxis::LeftStickY)};
    // Keys and stick add up, so a held key with the stick at 0.6 gives 1.6 and is cut to 1. The
    // clamp works on each axis alone: two keys held diagonally give (1, 1), a length of about
    // 1.41.
    _move = glm::clamp(keys + stick, Engine::Vec2(-1), Engine::Vec2(1));
}

// An action has two bindings, one from Get and one from GetController; a yes from either is
// enough.
bool KitInput::Query(KitAction action, int which) const {
    return Query(_bindings.Get(action), which) || Query(_bindings.GetController(action), which);
}

bool KitInput::Query(const KitBinding& binding, int which) const {
    switch (binding.kind) {
        case KitBinding::Kind::Key: {
            auto key = static_cast<Engine::KeyCode>(binding.code);
            return which == kHeld ? Input::GetKey(key) : which == kDown ? Input::GetKeyDown(key) : Input::GetKeyUp(key);
        }
        case KitBinding::Kind::Mouse:
            return which == kHeld   ? Input::GetMouseButton(binding.code)
                   : which == kDown ? Input::GetMouseButtonDown(binding.code)
                                    : Input::GetMouseButtonUp(binding.code);
        case KitBinding::Kind::Trigger: {
            // The mask keeps the index at 0 or 1 whatever code is bound. The order matches the
            // pair filled in Update: 0 is the left trigger, 1 the right.
            auto side = static_cast<std::size_t>(binding.code & 1);
            bool now = _triggerHeld[side], before = _triggerWasHeld[side];
            return which == kHeld ? now : which == kDown ? now && !before : before && !now;
        }
        case KitBinding::Kind::None: break;
    }
    return false;
}

bool KitInput::Held(KitAction action) const { return Query(action, kHeld); }
bool KitInput::Pressed(KitAction action) const { return Query(action, kDown); }
bool KitInput::Released(KitAction action) const { return Query(action, kUp); }

// Mouse motion goes in without frame time, while the stick is a turning rate and is scaled by it:
// full tilt at sensitivity 1 over a 0.02 s frame gives 60 * 0.02 = 1.2 degrees. Nothing is used up
// by the call, so the view, the gun sway and the ironsights can each ask in the same frame.
Engine::Vec2 KitInput::LookDelta(bool zoomed) const {
    float sensitivity = zoomed ? _zoomSensitivity : _lookSensitivity;
    float stick = kStickDegreesPerSecond * Engine::Time::DeltaTime();
    float yaw = Input::GetAxis("Mouse X") + Axis(Engine::ControllerAxis::RightStickX) * stick;
    float pitch = Input::GetAxis("Mouse Y") + Axis(Engine::ControllerAxis::RightStickY) * stick;
    // Inversion comes after mouse and stick are summed, so it applies to both.
    return {yaw * sensitivity, (_invertY ? -pitch : pitch) * sensitivity};
}

float KitInput::WeaponWheel() const { return wheelForCamera ? 0 : Input::MouseScrollDelta(); }

std::vector<KitAction> KitInput::ListActions() {
    std::vector<KitAction> actions;
    // Relies on the actions being numbered from 0 without gaps, with Count last.
    for (int i = 0; i < static_cast<int>(KitAction::Count); ++i) actions.push_back(static_cast<KitAction>(i));
    return actions;
}

// Saves the whole set at once and passes on what Bind reports, so the caller can tell the player
// about it.
std::optional<KitAction> KitInput::Rebind(KitAction action, KitBinding binding) {
    std::optional<KitAction> lost = _bindings.Bind(action, binding);
    StoreBindings();
    return lost;
}

// Resets the bindings alone; sensitivities and inversion keep their values.
void KitInput::ResetToDefaults() {
    _bindings = KitBindingSet::Defaults();
    StoreBindings();
}

// ReloadSettings reads this text back through KitBindingSet::Parse, so the two formats must stay
// in step.
void KitInput::StoreBindings() const { Prefs::SetString(kBindingsKey, _bindings.Text()); }

void KitInput::SetLookSensitivity(float value) {
    // A refused value changes neither the field nor the stored setting. The limits match
    // ReadSensitivity, so a value saved here is accepted at the next load.
    if (!std::isfinite(value) || value <= 0 || value > kMaxSensitivity) return;
    _lookSensitivity = value;
    Prefs::SetFloat(kLookKey, value);
}

void KitInput::SetZoomSensitivity(float value) {
    if (!std::isfinite(value) || value <= 0 || value > kMaxSensitivity) return;
    _zoomSensitivity = value;
    Prefs::SetFloat(kZoomKey, value);
}

void KitInput::SetInvertY(bool invert) {
    _invertY = invert;
    Prefs::SetInt(kInvertKey, invert ? 1 : 0);
}

ZS_REGISTER_COMPONENT(KitInput);

}  // namespace Kit

// The desktop's keyboard and controller mapping into the engine's input.

#include "apps/desktop/controller_feed.h"
#include "apps/desktop/input_feed.h"
#include "apps/desktop/key_map.h"
#include "apps/desktop/window_keys.h"

#include "platform/engine.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

namespace {

using Desktop::ControllerFeed;
using Engine::KeyCode;

// The table pins sample keys by hand, and the loop after it checks that the two mapping functions
// are each other's inverse.
TEST(KeyMapTest, KeysAreReadByTheirPlaceOnTheKeyboard) {
    struct Case {
        SDL_Scancode scancode;
        KeyCode key;
    };
    // W is the key above S wherever a layout puts its letters.
    const Case cases[] = {
        {SDL_SCANCODE_W, KeyCode::W},         {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_0, KeyCode::Alpha0},    {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_KP_0, KeyCode::Keypad0}, {SDL_SCANCODE_KP_9, KeyCode::Keypad9},
        {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter}, {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
        {SDL_SCANCODE_F12, KeyCode::F12},     {SDL_SCANCODE_RALT, KeyCode::RightAlt},
        {SDL_SCANCODE_CAPSLOCK, KeyCode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(Desktop::KeyFromScancode(c.scancode), c.key) << c.scancode;
    // Every keyboard key the game names has a place, and it leads back to the key.
    for (int i = 1; i < static_cast<int>(KeyCode::GamepadA); ++i) {
        // The loop relies on the keyboard keys filling the values from 1 up to GamepadA without a
        // gap. A key added after GamepadA would not be checked here.
        auto key = static_cast<KeyCode>(i);
        SDL_Scancode scancode = Desktop::ScancodeFromKey(key);
        EXPECT_NE(scancode, SDL_SCANCODE_UNKNOWN) << Engine::KeyName(key);
        // The way back also proves that no two keys share a scancode, since one scancode can lead
        // to only one of them.
        EXPECT_EQ(Desktop::KeyFromScancode(scancode), key) << Engine::KeyName(key);
    }
    EXPECT_EQ(Desktop::ScancodeFromKey(KeyCode::GamepadA), SDL_SCANCODE_UNKNOWN);
}

// On AZERTY the key above S types 'z'; the game still reads it as W.
TEST(InputFeedTest, KeyEventsAreReadByPlaceNotByWhatTheyType) {
    Engine::World world;
    Desktop::InputFeed feed(nullptr);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // The scancode and the typed symbol disagree on purpose, so the checks below show which of
    // them the feed used.
    key.key.keysym.scancode = SDL_SCANCODE_W;
    key.key.keysym.sym = SDLK_z;
    feed.Feed(key);
    world.Step(0.02f);
    EXPECT_TRUE(Engine::Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Engine::Input::GetKey(KeyCode::Z));
    // The axis is at its full value after a single step of 0.02 s.
    EXPECT_EQ(Engine::Input::GetAxis("Vertical"), 1);
}

TEST(ControllerFeedTest, SticksHaveADeadZoneAndCountUpAsPositive) {
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 raw;
        float value;
    };
    // Stick values are scaled to the range -1 to 1, and what lies beyond the dead zone of 0.15 is
    // stretched to fill it again. A raw 3000 is about 0.09 and reads as 0; 16384 is about 0.5 and
    // gives 0.35 / 0.85, about 0.41. Without the stretch a stick would jump from 0 to 0.15 at the
    // edge of the zone.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 0, 0},
        {SDL_CONTROLLER_AXIS_LEFTX, 3000, 0},  // resting drift
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 1},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, -1},
        {SDL_CONTROLLER_AXIS_RIGHTX, 16384, (0.5f - 0.15f) / 0.85f},
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, -1},  // SDL's down is the game's -1
        {SDL_CONTROLLER_AXIS_RIGHTY, -32768, 1},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 1},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 3000, 3000.0f / 32767},  // triggers have no dead zone
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ControllerFeed::AxisValue(c.axis, c.raw), c.value, 1e-4) << c.axis << " " << c.raw;
}

// Follows one stick push and one button press through the feed and a world step to the input
// queries. Press and release are fed in separate steps, so each is seen as its own change.
TEST(ControllerFeedTest, EventsReachTheGamesAxesAndKeys) {
    Engine::World world;
    ControllerFeed feed;
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTY;
    stick.caxis.value = -32768;  // pushed away: up
    feed.Feed(stick);
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
    feed.Feed(press);
    world.Step(0.02f);
    // -32768 / 32767 is slightly beyond -1, and this comparison is far stricter than the 1e-4
    // allowed above, so the axis has to be held to exactly 1.
    EXPECT_FLOAT_EQ(Engine::Input::GetAxis("Right Stick Y"), 1);
    EXPECT_TRUE(Engine::Input::GetKeyDown("gamepad y"));
    // Only the type changes and the button stays Y. The event's `state` field is never set, so the
    // type alone tells a release from a press.
    press.type = SDL_CONTROLLERBUTTONUP;
    feed.Feed(press);
    world.Step(0.02f);
    // The press was looked up by name and the release by key code; both must mean the same key.
    EXPECT_TRUE(Engine::Input::GetKeyUp(KeyCode::GamepadY));
}

TEST(ControllerFeedTest, ButtonsAreTheGamepadKeys) {
    EXPECT_EQ(ControllerFeed::ButtonKey(SDL_CONTROLLER_BUTTON_A), KeyCode::GamepadA);
    EXPECT_EQ(ControllerFeed::ButtonKey(SDL_CONTROLLER_BUTTON_START), KeyCode::GamepadStart);
    EXPECT_EQ(ControllerFeed::ButtonKey(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), KeyCode::GamepadDpadRight);
    // A button with no counterpart among the game's keys gives None.
    EXPECT_EQ(ControllerFeed::ButtonKey(SDL_CONTROLLER_BUTTON_MISC1), KeyCode::None);
}

}  // namespace

namespace {

// Alt and Enter only count together: the cases try Enter alone, Enter with Ctrl, and Alt with
// another key, and each must give None. Either Alt and either Enter will do.
TEST(WindowKeysTest, FullscreenAndHelpKeys) {
    struct Case {
        SDL_Scancode scancode;
        Uint16 mod;
        Desktop::WindowKey expected;
    };
    using Desktop::WindowKey;
    const Case cases[] = {
        {SDL_SCANCODE_F11, KMOD_NONE, WindowKey::ToggleFullscreen},
        {SDL_SCANCODE_RETURN, KMOD_LALT, WindowKey::ToggleFullscreen},
        {SDL_SCANCODE_RETURN, KMOD_RALT, WindowKey::ToggleFullscreen},
        {SDL_SCANCODE_KP_ENTER, KMOD_LALT, WindowKey::ToggleFullscreen},
        {SDL_SCANCODE_RETURN, KMOD_NONE, WindowKey::None},  // Enter alone is the game's
        {SDL_SCANCODE_RETURN, KMOD_LCTRL, WindowKey::None},
        {SDL_SCANCODE_F1, KMOD_NONE, WindowKey::ToggleHelp},
        {SDL_SCANCODE_W, KMOD_LALT, WindowKey::None},
    };
    for (const Case& c : cases) {
        // The typed symbol stays zero, so the result can depend only on the scancode and the
        // modifiers.
        SDL_Keysym key{};
        key.scancode = c.scancode;
        key.mod = c.mod;
        EXPECT_EQ(Desktop::WindowKeyOf(key), c.expected) << c.scancode << " mod " << c.mod;
    }
}

}  // namespace

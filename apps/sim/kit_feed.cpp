/*
 * Looks up the action's binding and feeds a key or mouse button event to match; a binding of
 * another kind feeds nothing.
 */
#include "apps/sim/kit_feed.h"

#include "platform/input.h"

void FeedKitAction(const Kit::KitInput& input, Kit::KitAction action, bool down) {
    const Kit::KitBinding& binding = input.BindingOf(action);
    if (binding.kind == Kit::KitBinding::Kind::Key)
        Engine::Input::FeedKeyEvent(static_cast<Engine::KeyCode>(binding.code), down);
    else if (binding.kind == Kit::KitBinding::Kind::Mouse)
        Engine::Input::FeedMouseButton(binding.code, down);
}

#pragma once
// Presses or releases whatever a kit action is bound to, as the keyboard or
// mouse would: the simulator's commands and its autopilot go through the
// player's own bindings.

#include "platform/kit/kit_input.h"

void FeedKitAction(const Kit::KitInput& input, Kit::KitAction action, bool down);

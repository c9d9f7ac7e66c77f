#pragma once
// Animation state, with no skeletons: the state-machine animator with its
// controller asset and state behaviours, and the clip player.

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/animator_state_behaviour.h"
#include "platform/animation/curve.h"

#pragma once
// What the game may call on the engine: objects, components, time, routines,
// scenes, random numbers and the application.

#include "platform/engine/application.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/objects.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/log.h"

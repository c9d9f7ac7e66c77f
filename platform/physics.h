#pragma once
// What the game may call on physics: colliders, rigid bodies, the character
// controller, 2D collider types, layers and the Physics query facade.
// Contact notifications reach components through their OnTrigger*/OnCollision*
// hooks (platform/engine/component.h):
//   - a trigger pair notifies when at least one side has a rigid body
//     (kinematic counts) or is a character controller;
//   - a solid pair notifies when at least one side is a dynamic rigid body;
//   - both sides are told, each with the other collider: the components of
//     the collider's object and, if different, of its rigid body's object,
//     enabled or not, while the object is active;
//   - Enter on the first physics step they touch, Stay on each later step,
//     Exit on the first step they no longer touch, or at once when either
//     collider is disabled, destroyed or its object deactivated (not while
//     a scene unloads).

#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision.h"
#include "platform/physics/joint.h"
#include "platform/physics/kinematic_compound.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/rigidbody.h"

#pragma once
// What the game may ask of drawing: mesh renderers (primitive shapes or a
// mesh of its own), directional lights, particle effects and the draw
// order. The runtime holds the state only; the desktop app draws it.

#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/rendering.h"

#pragma once
// The draw list of one root canvas, made from its laid-out tree. Items are
// written over the last frame's in place, so a steady UI draws without
// allocating.

#include "platform/ui/draw_list.h"
#include "runtime/ui/ui_tree.h"

namespace Engine::UiDrawItems {

void Collect(const UiTree& tree, UiCanvasDraw& draw);

}  // namespace Engine::UiDrawItems

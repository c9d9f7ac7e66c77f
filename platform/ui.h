#pragma once
// The UI model: canvases, rect transforms, graphics, controls, layout and
// the event system. State only; the desktop app draws UiModel's draw list.

#include "platform/ui/assets.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

#pragma once
// The desktop game: a window, the frame loop on the wall clock, drawing,
// sound and input around one engine world.

#include "apps/desktop/desktop_options.h"

namespace Desktop {

// Exit codes besides 0 (success), 1 (a failure, logged: no scene list) and
// kExitBadOption (2: a bad option, or a scene not in the list).
inline constexpr int kExitNoGraphics = 3;  // no window or OpenGL 3.3 context could be made

int RunDesktopGame(const DesktopOptions& options);

}  // namespace Desktop

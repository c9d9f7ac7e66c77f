#pragma once
// Before any window opens: is there a scene to start in?

#include <string>

namespace Desktop {

// 0 when the scene (or, with none asked for, the first of the list) can
// start; 1 when content/Scenes/SceneList.json is missing, broken or empty;
// kExitBadOption when `requested` is not in the list, with a line naming the
// scenes close to it (or all of them) on standard error.
int CheckStartScene(const std::string& requested);

}  // namespace Desktop

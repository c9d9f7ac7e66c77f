#pragma once
// What the last load through the loading scene was for, kept by the world for
// the whole run.

#include "platform/engine/world.h"

#include <string>

namespace Engine {

struct LoadingState : Subsystem {
    std::string target;
    std::string previous;  // the scene that was active when the last load began
    float wait = 0;
};

}  // namespace Engine

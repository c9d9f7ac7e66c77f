#pragma once
// The world's renderers and lights, in the order they were switched on.

#include "platform/engine/math.h"
#include "platform/engine/world.h"

#include <set>
#include <string>
#include <vector>

namespace Engine {

class Light;
class MeshRenderer;

class RenderRegistry final : public Subsystem {
public:
    std::vector<MeshRenderer*> renderers;
    std::vector<Light*> lights;
    Color ambient{0.4f, 0.4f, 0.45f, 1};
    std::set<std::string, std::less<>> unknownLayersLogged;
};

}  // namespace Engine

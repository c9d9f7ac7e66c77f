#pragma once
// How one camera sees the scene this frame.

#include "platform/engine/math.h"

#include <vector>

namespace Desktop {

struct CameraView {
    Engine::Mat4 view{1};
    Engine::Mat4 projection{1};
    Engine::Vec3 position{0};
    bool clearColor = true;  // false: keep what earlier cameras drew, clear depth only
    Engine::Color background{0.19f, 0.3f, 0.47f, 1};
    unsigned cullingMask = ~0u;  // the object layers drawn
};

// The cameras to draw, back to front, for a drawable of `width` × `height`.
std::vector<CameraView> CollectViews(int width, int height);

}  // namespace Desktop

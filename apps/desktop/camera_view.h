#pragma once
// How one camera sees the scene this frame.

#include "platform/engine/math.h"
#include "platform/render/fog.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Desktop {

struct CameraView {
    Engine::Mat4 view{1};
    Engine::Mat4 projection{1};
    Engine::Vec3 position{0};
    Engine::Quat rotation{1, 0, 0, 0};  // faces particles towards the camera
    bool clearColor = true;  // else keep what earlier cameras drew
    bool clearDepth = true;
    Engine::Color background;
    Engine::FogSettings fog;
    unsigned cullingMask = ~0u;   // the object layers drawn
    int x = 0, y = 0, width = 0, height = 0;  // viewport in pixels, from the bottom left
};

// The enabled cameras in draw order (lowest depth first), into `views`
// (emptied first, its storage kept); `cameras` is storage kept for the look-up.
void CollectViews(std::vector<CameraView>& views, std::vector<Engine::Camera*>& cameras);

}  // namespace Desktop

#include "combat/scenery/screen_arrow.h"

#include "platform/camera.h"

#include <cmath>

namespace ScreenArrow {

float Angle(const Engine::Camera& camera, const Engine::Vec3& target) {
    const Engine::Vec3 point = camera.WorldToScreenPoint(target);
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    // Screen y runs up from the bottom; the arrow's frame runs down from the top.
    float a = std::atan2(point.x - width / 2, (height - point.y) - height / 2) * 57.29578f + 90;
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360;
    return point.z < 0 ? -(a - 90) : -(a + 90);
}

}  // namespace ScreenArrow

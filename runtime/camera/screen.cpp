/*
 * Holds the size, dpi and orientation of the screen for the current world and offers them through
 * static calls. SetSize keeps the old size when given a bad one, while SetDpi falls back to 0.
 * Since the state is fetched from World::Current() on each call, the values belong to a world and
 * not to the process.
 */
#include "platform/camera.h"

#include "platform/engine/world.h"
#include "platform/log.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

class ScreenState : public Subsystem {
public:
    int width = 1280;
    int height = 720;
    float dpi = 0;
    DeviceOrientation orientation = DeviceOrientation::Unknown;
};

ScreenState& State() { return World::Current().Get<ScreenState>(); }

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
DeviceOrientation Screen::Orientation() { return State().orientation; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen: refused size {}x{}", width, height);
        return;
    }
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    // Written as a negation so that NaN, which fails this comparison, is caught along with
    // negative values.
    if (!(dpi >= 0)) {
        Log::Warning("Screen: dpi {} is not valid; using 0 (unknown)", dpi);
        dpi = 0;
    }
    State().dpi = dpi;
}

void Screen::SetOrientation(DeviceOrientation orientation) { State().orientation = orientation; }

DeviceOrientation Screen::OrientationFromName(std::string_view name) {
    static const std::array<std::pair<std::string_view, DeviceOrientation>, 7> kNames{{
        {"unknown", DeviceOrientation::Unknown},
        {"portrait", DeviceOrientation::Portrait},
        {"portrait upside down", DeviceOrientation::PortraitUpsideDown},
        {"landscape left", DeviceOrientation::LandscapeLeft},
        {"landscape right", DeviceOrientation::LandscapeRight},
        {"face up", DeviceOrientation::FaceUp},
        {"face down", DeviceOrientation::FaceDown},
    }};
    // The match is exact, so "Portrait" with a capital falls through to the warning and Unknown.
    for (const auto& [text, orientation] : kNames)
        if (text == name) return orientation;
    Log::Warning("Screen: unknown orientation '{}'", name);
    return DeviceOrientation::Unknown;
}

}  // namespace Engine

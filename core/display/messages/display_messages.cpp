/*
 * Turns the display messages into text, old value first. Sizes go through SizeText and
 * orientations through OrientationText, which is also declared in the header for use elsewhere.
 */
#include "core/display/messages/display_messages.h"

#include <fmt/format.h>

namespace Keelwork::Display::Messages {
namespace {

// Rounds to one decimal: 1920 by 1080 gives "(1920.0, 1080.0)".
std::string SizeText(Engine::Vec2 size) { return fmt::format("({:.1f}, {:.1f})", size.x, size.y); }

}  // namespace

std::string_view OrientationText(Engine::DeviceOrientation orientation) {
    using Engine::DeviceOrientation;
    switch (orientation) {
        case DeviceOrientation::Unknown: return "Unknown";
        case DeviceOrientation::Portrait: return "Portrait";
        case DeviceOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case DeviceOrientation::LandscapeLeft: return "LandscapeLeft";
        case DeviceOrientation::LandscapeRight: return "LandscapeRight";
        case DeviceOrientation::FaceUp: return "FaceUp";
        case DeviceOrientation::FaceDown: return "FaceDown";
    }
    // Reached only by a value that matches no case, such as one cast from an integer. The switch
    // has no default, so compilers can warn when a new enumerator is left out.
    return "Unknown";
}

std::string ResolutionChangedMessage::ToString() const {
    return fmt::format("ResolutionChangedMessage Old: {}, New: {}", SizeText(OldResolution), SizeText(NewResolution));
}

std::string DeviceOrientationChangedMessage::ToString() const {
    return fmt::format("DeviceOrientationChangedMessage Old: {}, New: {}", OrientationText(OldDeviceOrientation),
                       OrientationText(NewDeviceOrientation));
}

}  // namespace Keelwork::Display::Messages

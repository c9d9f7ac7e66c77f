#pragma once
// Sent by the game manager's display watch when the screen changes.

#include "core/messaging/base_message.h"
#include "platform/camera.h"
#include "platform/engine/math.h"

namespace Keelwork::Display::Messages {

class ResolutionChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(ResolutionChangedMessage)
public:
    ResolutionChangedMessage(Engine::Vec2 oldResolution, Engine::Vec2 newResolution)
        : BaseMessage(StaticName()), OldResolution(oldResolution), NewResolution(newResolution) {}
    std::string ToString() const override;

    const Engine::Vec2 OldResolution;  // width and height in pixels
    const Engine::Vec2 NewResolution;
};

class DeviceOrientationChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(DeviceOrientationChangedMessage)
public:
    DeviceOrientationChangedMessage(Engine::DeviceOrientation oldOrientation, Engine::DeviceOrientation newOrientation)
        : BaseMessage(StaticName()), OldDeviceOrientation(oldOrientation), NewDeviceOrientation(newOrientation) {}
    std::string ToString() const override;

    const Engine::DeviceOrientation OldDeviceOrientation;
    const Engine::DeviceOrientation NewDeviceOrientation;
};

// "Portrait", "LandscapeLeft", ... as message texts show them.
std::string_view OrientationText(Engine::DeviceOrientation orientation);

}  // namespace Keelwork::Display::Messages

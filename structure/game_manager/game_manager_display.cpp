// Display measurement and the display watch.

#include "shell/display/display_metrics.h"
#include "core/display/messages/display_messages.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure {
namespace {

using Engine::DeviceOrientation;

Engine::Vec2 ScreenSize() {
    return {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}

// Lying flat or unknown says nothing about how the screen is held.
bool IsHeldOrientation(DeviceOrientation orientation) {
    return orientation != DeviceOrientation::Unknown && orientation != DeviceOrientation::FaceUp &&
           orientation != DeviceOrientation::FaceDown;
}

}  // namespace

void GameManager::SetDisplayProperties() {
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        Engine::Vec2 size = ScreenSize();
        // A camera at z = -10 gives a depth of 10.
        float planeDepth = -camera->GetTransform().Position().z;  // puts the corners on z = 0
        WorldBottomLeftPosition = camera->ScreenToWorldPoint({0, 0, 0});
        WorldTopRightPosition = camera->ScreenToWorldPoint({size.x, size.y, 0});
        WorldBottomLeftPositionXYPlane = camera->ScreenToWorldPoint({0, 0, planeDepth});
        WorldTopRightPositionXYPlane = camera->ScreenToWorldPoint({size.x, size.y, planeDepth});
        WorldSize = WorldTopRightPosition - WorldBottomLeftPosition;
        // The factor is relative to a 4:3 screen: 4:3 gives 1, and 16:9 gives about 1.33.
        AspectRatioMultiplier = camera->Aspect() * 0.75f;
    } else {
        Engine::Log::Warning("GameManager: there is no main camera, so the screen corners keep their last values");
    }
    // Computed with or without a camera. A reference height of 4 inches on a screen 5 inches high
    // gives 0.8.
    PhysicalScreenHeightMultiplier =
        ReferencePhysicalScreenHeightInInches / Display::DisplayMetrics::GetPhysicalHeight();
}

// Real seconds: the screen can turn while the game is paused.
Engine::Routine GameManager::WatchDisplay() {
    // The starting values are taken before the first wait, so only later differences count as
    // changes.
    _resolution = ScreenSize();
    _orientation = Engine::Screen::Orientation();
    for (;;) {
        // The delay is read again on every pass, so a new value applies from the next wait;
        // setting it to 0 later does not end the loop.
        co_await Engine::Wait::RealSeconds(DisplayChangeCheckDelay);
        CheckResolution();
        CheckOrientation();
    }
}

void GameManager::CheckResolution() {
    Engine::Vec2 size = ScreenSize();
    if (Engine::Math::Approximately(size.x, _resolution.x) && Engine::Math::Approximately(size.y, _resolution.y))
        return;
    Engine::Vec2 old = std::exchange(_resolution, size);
    // Measured before the message is queued, so listeners find the new corners and multipliers in
    // place. CheckOrientation keeps the same order.
    SetDisplayProperties();
    _messenger.QueueMessage<Display::Messages::ResolutionChangedMessage>(old, size);
}

void GameManager::CheckOrientation() {
    DeviceOrientation orientation = Engine::Screen::Orientation();
    // The last held orientation is kept while the device lies flat: portrait, face up and portrait
    // again announces nothing, while portrait, face up and landscape announces one change from
    // portrait to landscape.
    if (!IsHeldOrientation(orientation) || orientation == _orientation) return;
    DeviceOrientation old = std::exchange(_orientation, orientation);
    SetDisplayProperties();
    _messenger.QueueMessage<Display::Messages::DeviceOrientationChangedMessage>(old, orientation);
}

}  // namespace Keelwork::GameStructure

#pragma once
// A marker on screen that follows a world object and, with clampToScreen,
// stays inside a border of the screen when the object is off it, turned to
// point from the screen's middle towards the object.

#include "platform/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui.h"

class ScreenIndicator : public Engine::Behaviour {
    ZS_COMPONENT(ScreenIndicator)
public:
    Engine::Ref<Engine::RectTransform> myRectTransform;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::GameObject> currentTarget;
    bool clampToScreen = true;
    Engine::Vec2 clampBorderSize{0, 0};  // pixels
    float angle = 0;
    Engine::Vec3 offset{0, 0, 0};        // added to the target's position
    Engine::Vec2 screenMiddle{0, 0};
    Engine::Vec3 clampedPosition{0, 0, 0};
    Engine::Vec3 noClampPosition{0, 0, 0};
    float posX = 0, posY = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
};

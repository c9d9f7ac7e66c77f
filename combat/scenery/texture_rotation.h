#pragma once
// Arrows at the screen's centre pointing at targets behind the camera, one
// per target whose root still has its collider on.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/geometry.h"
#include "platform/ui/assets.h"

#include <vector>

class TextureRotation : public Engine::Behaviour {
    ZS_COMPONENT(TextureRotation)
public:
    std::vector<Engine::Ref<Engine::GameObject>> target;
    Engine::TextureRef texture;
    Engine::Vec2 size{128, 128};
    float angle = 0;
    Engine::Vec2 pos{0, 0};
    Engine::Rect rect;
    Engine::Vec2 pivot{0, 0};

    void Fields(Engine::FieldVisitor& v) override;
    void OnGUI() override;

private:
    static bool ColliderEnabled(const Engine::GameObject& target);
};

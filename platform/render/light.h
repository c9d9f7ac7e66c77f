#pragma once
// A light. Only directional lights exist here: they shine along their
// object's forward axis, everywhere at once.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {

enum class LightType { Directional };

class Light final : public Behaviour {
    ZS_COMPONENT(Light)
public:
    LightType Type = LightType::Directional;
    Engine::Color Color;
    float Intensity = 1;

    // The way the light travels, in world space.
    Vec3 Direction() const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

#pragma once
// Components that place their object by the screen: at one of its edges, or
// following the main camera.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Keelwork::Display::Components {

// Puts the object on one screen edge (plus Offset) at its first update; the
// other coordinates stay.
class AlignScreenBounds : public Engine::Behaviour {
    ZS_COMPONENT(AlignScreenBounds)
public:
    enum class BorderType { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    BorderType Border = BorderType::Top;
    float Offset = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
};

// Keeps the object over the main camera every frame. The z of Offset adds
// to the object's own z each frame, so a non-zero z drifts along z.
class CenterInCamera : public Engine::Behaviour {
    ZS_COMPONENT(CenterInCamera)
public:
    Engine::Vec3 Offset{0, 0, 0};

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, Offset); }
    void Update() override;
};

}  // namespace Keelwork::Display::Components

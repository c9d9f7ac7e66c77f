#pragma once
// A vertical colour gradient behind everything the camera on this object
// draws: a second camera, one depth step behind, draws a coloured plane on
// its own layer, and this camera then only clears depth over it.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <string>

namespace Keelwork::Display::Components {

class GradientBackground : public Engine::Behaviour {
    ZS_COMPONENT(GradientBackground)
public:
    Engine::Color TopColor{0, 0, 1, 1};
    Engine::Color BottomColor{1, 1, 1, 1};
    // Kept for scene data: the plane is drawn unlit in its vertex colours.
    std::string Shader;
    int GradientLayer = 7;
    float NormalisedTop = 1;     // 0 the bottom of the view, 1 its top
    float NormalisedBottom = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace Keelwork::Display::Components

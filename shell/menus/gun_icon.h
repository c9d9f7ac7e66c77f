#pragma once
// Shows gun Number's icon, drawn in code, on the image of its object.

#include "platform/engine/component.h"

class GunIcon : public Engine::Behaviour {
    ZS_COMPONENT(GunIcon)
public:
    int Number = 1;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
};

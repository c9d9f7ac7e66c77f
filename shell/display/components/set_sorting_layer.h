#pragma once
// Puts its object's renderer on a sorting layer, at its first update.

#include "platform/engine/component.h"

#include <string>

namespace Keelwork::Display::Components {

class SetSortingLayer : public Engine::Behaviour {
    ZS_COMPONENT(SetSortingLayer)
public:
    std::string SortingLayerName = "Foreground";
    int SortingOrder = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace Keelwork::Display::Components

#pragma once
// A sprite drawn in the world as a flat quad facing −Z of its object (so it
// faces a camera looking down +Z), sized by the sprite's pixels per unit.

#include "platform/engine/component.h"
#include "platform/ui/assets.h"

#include <string>

namespace Engine {

class SpriteRenderer : public Behaviour {
    ZS_COMPONENT(SpriteRenderer)
public:
    SpriteRef Sprite;
    Engine::Color Color{1, 1, 1, 1};
    bool FlipX = false;
    bool FlipY = false;
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    // Width and height in the object's local units; zero with no sprite.
    Vec2 LocalSize() const;
};

}  // namespace Engine

#pragma once
// Graphics: the visible UI elements. Each has a colour and decides whether
// the pointer can hit it (RaycastTarget); Image shows a sprite or, with none,
// a plain rectangle of its colour.

#include "platform/engine/component.h"
#include "platform/ui/assets.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Engine::Color Color{1, 1, 1, 1};
    bool RaycastTarget = true;

    void Fields(FieldVisitor& v) override;
    Canvas* GetCanvas() const;
    RectTransform* GetRectTransform() const;
    // Whether the pointer at this screen point hits the graphic.
    virtual bool HitTest(Vec2 screenPoint) const;
};

enum class ImageType { Simple = 0, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Graphic {
    ZS_COMPONENT(Image)
public:
    SpriteRef Sprite;
    ImageType Type = ImageType::Simple;
    Engine::FillMethod FillMethod = Engine::FillMethod::Horizontal;
    int FillOrigin = 0;  // 0 fills from the left (bottom), 1 from the right (top)

    void Fields(FieldVisitor& v) override;
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1

private:
    float _fillAmount = 1;
};

}  // namespace Engine

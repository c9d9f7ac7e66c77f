/*
 * Supplies what drawable elements have in common: their serialized look, the canvas they belong to
 * and a hit test that asks their RectTransform.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace Engine {

ZS_REGISTER_COMPONENT(Image);

void Graphic::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Color);
    ZS_FIELD(v, RaycastTarget);
}

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::HitTest(Vec2 screenPoint) const {
    RectTransform* rect = GetRectTransform();
    // Tests the whole rectangle, so the image's fill amount does not narrow the area, and a
    // graphic without a RectTransform is never hit.
    return rect && rect->ContainsScreenPoint(screenPoint);
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    ZS_FIELD(v, Sprite);
    ZS_FIELD(v, Type);
    ZS_FIELD(v, FillMethod);
    ZS_FIELD(v, FillOrigin);
    VisitField(v, "FillAmount", _fillAmount);
}

// Values outside the range are pulled in, so 1.5 is stored as 1.
void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace Engine

// Shows or hides the body's renderers when the camera code asks.

#include "platform/engine.h"
#include "platform/kit/kit_visible_body.h"
#include "platform/render/mesh_renderer.h"

namespace Kit {

using namespace Engine;

void KitVisibleBody::Fields(FieldVisitor& v) {
    ZS_FIELD(v, bodyObj);
    ZS_FIELD(v, shadowObj);
    ZS_FIELD(v, showBody);
    ZS_FIELD(v, shadowsOnly);
    ZS_FIELD(v, lastSwitchTime);
}

// Only a change touches the renderers, so a steady frame costs two compares.
void KitVisibleBody::LateUpdate() {
    bool body = showBody, shadow = !shadowsOnly;
    if (_applied && body == _appliedBody && shadow == _appliedShadow) return;
    Show(bodyObj.Get(), body);
    Show(shadowObj.Get(), shadow);
    _appliedBody = body;
    _appliedShadow = shadow;
    _applied = true;
}

void KitVisibleBody::Show(GameObject* object, bool shown) {
    if (!object) return;
    for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(shown);
}

ZS_REGISTER_COMPONENT(KitVisibleBody);

}  // namespace Kit

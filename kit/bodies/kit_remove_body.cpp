/*
 * Leaves a body lying for a while, then sinks it and destroys it. Update runs both stages on one
 * timer, _elapsed, which BeginSinking resets, so sinkSeconds counts from the start of the sinking.
 */
#include "platform/kit/kit_remove_body.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace Kit {

using namespace Engine;

void KitRemoveBody::Fields(FieldVisitor& v) {
    ZS_FIELD(v, bodyStayTime);
    ZS_FIELD(v, sinkSeconds);
    ZS_FIELD(v, sinkDepth);
}

void KitRemoveBody::Update() {
    _elapsed += Time::DeltaTime();
    if (!_sinking) {
        if (_elapsed >= bodyStayTime) BeginSinking();
        return;
    }
    // Sinking 2 units over 4 seconds moves 0.5 a second. A zero sinkSeconds skips the division,
    // and the next line destroys the body at once.
    if (sinkSeconds > 0) GetTransform().Translate({0, -sinkDepth / sinkSeconds * Time::DeltaTime(), 0}, Space::World);
    if (_elapsed >= sinkSeconds) Destroy(&GetGameObject());
}

// The body stops touching anything and is carried down by its transform.
void KitRemoveBody::BeginSinking() {
    _sinking = true;
    _elapsed = 0;
    for (Rigidbody* body : GetGameObject().GetComponentsInChildren<Rigidbody>(true)) body->SetIsKinematic(true);
    for (Collider* collider : GetGameObject().GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);
}

ZS_REGISTER_COMPONENT(KitRemoveBody);

}  // namespace Kit

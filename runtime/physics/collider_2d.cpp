/*
 * Passes the 2D colliders' fields to a visitor, the shared ones before each shape's own, and
 * registers the two concrete shapes but not their base.
 */
#include "platform/physics/collider_2d.h"

#include "platform/engine/registry.h"

namespace Engine {

void Collider2D::Fields(FieldVisitor& v) {
    ZS_FIELD(v, IsTrigger);
    ZS_FIELD(v, Offset);
}

void BoxCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    ZS_FIELD(v, Size);
}

void CircleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    ZS_FIELD(v, Radius);
}

ZS_REGISTER_COMPONENT(BoxCollider2D);
ZS_REGISTER_COMPONENT(CircleCollider2D);

}  // namespace Engine

#pragma once
// 2D collider types. This game runs no 2D simulation: they can be listed
// (GetComponents<Collider2D>) and switched on and off, nothing more.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {

class Collider2D : public Behaviour {
public:
    bool IsTrigger = false;
    Vec2 Offset{0, 0};
    void Fields(FieldVisitor& v) override;
};

class BoxCollider2D : public Collider2D {
    ZS_COMPONENT(BoxCollider2D)
public:
    Vec2 Size{1, 1};
    void Fields(FieldVisitor& v) override;
};

class CircleCollider2D : public Collider2D {
    ZS_COMPONENT(CircleCollider2D)
public:
    float Radius = 0.5f;
    void Fields(FieldVisitor& v) override;
};

}  // namespace Engine

#pragma once
// Destroys what runs into it (or that thing's parent): a kill plane under a
// level, a bin for thrown objects. Only objects tagged DestroyTag count; an
// empty tag lets everything count.

#include "platform/engine/component.h"

#include <string>

namespace Keelwork::Display::Components {

class ObjectDestroyer : public Engine::Behaviour {
    ZS_COMPONENT(ObjectDestroyer)
public:
    enum class DestroyModeType { DestroyCollidingGameObject = 0, DestroyCollidingParentGameObject = 1 };

    DestroyModeType DestroyMode = DestroyModeType::DestroyCollidingGameObject;
    std::string DestroyTag = "Obstacle";

    void Fields(Engine::FieldVisitor& v) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void DestroyColliding(Engine::GameObject& other);
};

}  // namespace Keelwork::Display::Components

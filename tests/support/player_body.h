#pragma once
// The player's body as the kit's player template shapes it: tagged and
// layered as the player, standing on a 1.8 m capsule at `at`.

#include "platform/engine.h"
#include "platform/physics.h"

inline Engine::GameObject* MakePlayerBody(const Engine::Vec3& at) {
    Engine::GameObject* body = Engine::GameObject::Create("Player");
    body->SetTag("Player");
    body->SetLayer(Engine::Layers::Player);
    body->GetTransform().SetPosition(at);
    auto* capsule = body->AddComponent<Engine::CharacterController>();
    capsule->Height = 1.8f;
    capsule->Radius = 0.35f;
    capsule->Center = {0, 0.9f, 0};
    return body;
}

/*
 * Builds named objects with a collider at a given place and layer, and steps a world by a number
 * of frames. Box and Sphere both start from Place and sync before returning, so a test can query
 * the new collider without stepping first.
 */
#pragma once
// Small builders for physics tests: shaped objects placed in the current world.

#include "platform/engine.h"
#include "platform/physics.h"

#include <string>

namespace PhysicsTest {

using namespace Engine;

inline GameObject* Place(const std::string& name, const Vec3& position, int layer = Layers::Default) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->SetLayer(layer);
    return object;
}

inline BoxCollider* Box(const std::string& name, const Vec3& position, const Vec3& size = {1, 1, 1},
                        int layer = Layers::Default, bool trigger = false) {
    auto* box = Place(name, position, layer)->AddComponent<BoxCollider>();
    box->Size = size;
    box->IsTrigger = trigger;
    // Size was set after the collider was added, so without this sync queries could still see the
    // earlier shape.
    Physics::SyncTransforms();
    return box;
}

inline SphereCollider* Sphere(const std::string& name, const Vec3& position, float radius = 0.5f,
                              int layer = Layers::Default) {
    auto* sphere = Place(name, position, layer)->AddComponent<SphereCollider>();
    sphere->Radius = radius;
    Physics::SyncTransforms();
    return sphere;
}

// A static floor whose top is at y = 0.
inline BoxCollider* Floor(int layer = Layers::Default) { return Box("floor", {0, -0.5f, 0}, {40, 1, 40}, layer); }

// At the default dt, 50 frames are one second.
inline void Steps(World& world, int frames, float dt = 0.02f) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
}

}  // namespace PhysicsTest

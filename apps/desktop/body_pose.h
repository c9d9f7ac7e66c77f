#pragma once
// Bodies have no skeletons: the renderer poses a whole body from the state
// of the animator (or clip player) that drives it — bobbing while it walks
// or runs, leaning into an attack, flinching when hit, lying down when dead.

#include "platform/engine/math.h"

namespace Engine {
class GameObject;
}

namespace Desktop {

struct PoseState {
    bool dead = false;
    bool attacking = false;
    bool hit = false;
    bool walking = false;
    bool running = false;
    float time = 0;  // seconds, for the bob and the jab
};

// What the body is doing, read from the nearest animator or clip player at
// or above `object`; the second answer is the object the pose turns about.
struct PosedBody {
    PoseState state;
    const Engine::GameObject* root = nullptr;
};
PosedBody ReadPose(const Engine::GameObject& object, float time);

// The pose in the body's own space, about its origin (its feet).
Engine::Mat4 PoseMatrix(const PoseState& state);

// The model matrix of a part of a posed body (identity pose: unchanged).
Engine::Mat4 PosedModel(const PosedBody& body, const Engine::Mat4& partModel);

}  // namespace Desktop

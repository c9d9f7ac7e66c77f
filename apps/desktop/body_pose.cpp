/*
 * Turns what an animator or clip player reports into one matrix that moves a whole body. ReadPose
 * finds the driver and fills the flags, PoseMatrix makes a movement about the root's origin from
 * the flags and the time, and PosedModel applies it to a part. Parts that share a root and a time
 * thus move together.
 */
#include "apps/desktop/body_pose.h"

#include "platform/animation.h"
#include "platform/engine/game_object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace Desktop {
namespace {

// Only the text is lowered, so `word` must be given in lowercase. The match may be anywhere:
// "ZombieWalk" mentions "walk".
bool Mentions(std::string text, std::string_view word) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find(word) != std::string::npos;
}

// Only asked when the controller has it: reading a missing parameter logs a warning.
bool Flag(const Engine::Animator& animator, const char* name) {
    return animator.HasParameter(name) && animator.GetBool(name);
}

PoseState FromAnimator(const Engine::Animator& animator) {
    const std::string& state = animator.CurrentStateName();
    PoseState pose;
    pose.dead = Mentions(state, "dead") || Mentions(state, "die");
    pose.attacking = Mentions(state, "attack") || Flag(animator, "Attacking");
    pose.hit = Mentions(state, "hit") || Flag(animator, "HitReaction");
    pose.running = Mentions(state, "run") || Flag(animator, "Run");
    pose.walking = Mentions(state, "walk") || Flag(animator, "Walk");
    return pose;
}

PoseState FromClips(const Engine::Animation& clips) {
    PoseState pose;
    pose.dead = clips.IsPlaying("die") || clips.IsPlaying("dead");
    pose.attacking = clips.IsPlaying("attack") || clips.IsPlaying("shoot");
    pose.hit = clips.IsPlaying("hit");
    pose.running = clips.IsPlaying("run");
    pose.walking = clips.IsPlaying("walk");
    return pose;
}

}  // namespace

PosedBody ReadPose(const Engine::GameObject& object, float time) {
    auto& self = const_cast<Engine::GameObject&>(object);
    PosedBody body;
    // A disabled animator is passed over for an enabled clip player; with neither, root stays null
    // and PosedModel returns the part unchanged.
    if (auto* animator = self.GetComponentInParent<Engine::Animator>(); animator && animator->Enabled()) {
        body.state = FromAnimator(*animator);
        body.root = &animator->GetGameObject();
    } else if (auto* clips = self.GetComponentInParent<Engine::Animation>(); clips && clips->Enabled()) {
        body.state = FromClips(*clips);
        body.root = &clips->GetGameObject();
    }
    body.state.time = time;
    return body;
}

Engine::Mat4 PoseMatrix(const PoseState& state) {
    constexpr float kPi = 3.14159265f;
    Engine::Mat4 pose(1);
    if (state.dead) return glm::rotate(pose, -kPi / 2, Engine::Math::Right);  // on its back
    if (state.walking || state.running) {
        float rate = state.running ? 3.0f : 2.0f;
        float height = state.running ? 0.1f : 0.05f;
        // The absolute sine peaks twice in each period, so walking bobs 2 times a second by 0.05
        // and running 3 times by 0.1.
        pose = glm::translate(pose, {0, height * std::abs(std::sin(state.time * rate * kPi)), 0});
    }
    if (state.attacking) {
        // The jab swings between 0 and 1 twice a second, so the lean runs from 10 to 25 degrees.
        float jab = 0.5f + 0.5f * std::sin(state.time * 4 * kPi);
        pose = glm::rotate(pose, glm::radians(10.0f + 15.0f * jab), Engine::Math::Right);
    } else if (state.hit) {
        pose = glm::rotate(pose, glm::radians(-12.0f), Engine::Math::Right);
    }
    return pose;
}

Engine::Mat4 PosedModel(const PosedBody& body, const Engine::Mat4& partModel) {
    if (!body.root) return partModel;
    Engine::Mat4 rootModel = body.root->GetTransform().LocalToWorldMatrix();
    // Read from right to left: the part goes into the root's space, is posed there and returns to
    // the world. With an identity pose the two root matrices cancel out.
    return rootModel * PoseMatrix(body.state) * glm::inverse(rootModel) * partModel;
}

}  // namespace Desktop

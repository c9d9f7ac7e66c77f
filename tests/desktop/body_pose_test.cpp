#include "apps/desktop/body_pose.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using Desktop::PoseState;

// Where a point on the body's head (2 m up) ends up under a pose.
Engine::Vec3 Head(const PoseState& state) { return Engine::Vec3(Desktop::PoseMatrix(state) * Engine::Vec4(0, 2, 0, 1)); }

TEST(BodyPose, StatesMoveTheHeadAsABodyWould) {
    PoseState idle;
    EXPECT_NEAR(Head(idle).y, 2, 1e-5);

    PoseState dead;
    dead.dead = true;
    EXPECT_NEAR(Head(dead).y, 0, 1e-5);  // lying down
    EXPECT_NEAR(Head(dead).z, -2, 1e-5);  // on its back

    PoseState attacking;
    attacking.attacking = true;
    EXPECT_LT(Head(attacking).y, 2);
    EXPECT_GT(Head(attacking).z, 0.3f);  // leans forward

    PoseState hit;
    hit.hit = true;
    EXPECT_LT(Head(hit).z, 0);  // flinches back

    PoseState running;
    running.running = true;
    running.time = 1.0f / 6;  // the top of a stride
    EXPECT_GT(Head(running).y, 2.05f);
}

TEST(BodyPose, AnimatorParametersPoseEveryPartAboutTheAnimatorsObject) {
    Engine::World world;
    Engine::GameObject* zombie = Engine::GameObject::Create("zombie");
    zombie->GetTransform().SetPosition({5, 0, 0});
    Engine::GameObject* head = Engine::GameObject::Create("head");
    head->SetParent(zombie, false);
    head->GetTransform().SetLocalPosition({0, 2, 0});
    auto* animator = zombie->AddComponent<Engine::Animator>();

    Desktop::PosedBody body = Desktop::ReadPose(*head, 0);
    Engine::Mat4 model = head->GetTransform().LocalToWorldMatrix();
    EXPECT_EQ(body.root, zombie);
    EXPECT_EQ(Desktop::PosedModel(body, model), model);

    animator->SetBool("Attacking", true);
    body = Desktop::ReadPose(*head, 0);
    Engine::Vec3 posedHead = Engine::Vec3(Desktop::PosedModel(body, model) * Engine::Vec4(0, 0, 0, 1));
    EXPECT_GT(posedHead.z, 0.3f);
    EXPECT_NEAR(posedHead.x, 5, 1e-4);  // turned about the zombie's feet, not the world's origin
}

// A controller need not have the parameters the drawing looks at; asking must not fill the log.
TEST(BodyPose, ParametersTheControllerLacksAreNotAskedFor) {
    Engine::World world;
    auto controller = Engine::AnimatorController::FromJson(R"({
        "Parameters": [{"Name": "Speed", "Type": "Float"}],
        "States": [{"Name": "Walk"}]
    })", "walker");
    ASSERT_TRUE(controller);
    Engine::GameObject* walker = Engine::GameObject::Create("walker");
    walker->AddComponent<Engine::Animator>()->SetController(controller);
    LogCapture log;
    Desktop::PosedBody body = Desktop::ReadPose(*walker, 0);
    EXPECT_TRUE(body.state.walking);
    EXPECT_FALSE(body.state.attacking);
    EXPECT_TRUE(log.Warnings().empty());
}

}  // namespace

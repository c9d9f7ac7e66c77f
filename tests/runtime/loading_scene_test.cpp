// The loading scene on the game's own scene list.

#include "platform/engine.h"
#include "platform/loading.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// GoogleTest makes a fresh fixture for each test, so every test starts in MainMenu and `shown`
// holds only that test's progress values.
class LoadingSceneTest : public ::testing::Test {
protected:
    LoadingSceneTest() { world.OpenScene("MainMenu"); }

    // Runs frames of `dt` until `scene` is active (or the frames run out);
    // answers the frames spent in "LoadingScene" and records the progress shown.
    int RunUntil(const std::string& scene, float dt = 0.1f) {
        int loadingFrames = 0;
        // The 200 frame limit ends a load that never finishes. The function then returns as usual,
        // so the caller has to check that the scene was reached.
        for (int frame = 0; frame < 200 && SceneManager::ActiveScene().name != scene; ++frame) {
            world.Step(dt);
            // The check comes after the step, so the frame that enters the loading scene counts
            // and the one that enters the target does not.
            if (SceneManager::ActiveScene().name != LoadingScene::SceneName) continue;
            ++loadingFrames;
            auto* progress = FindObjectOfType<LoadingSceneProgress>();
            // Such a frame is counted but records nothing, so `shown` may hold fewer values than
            // the returned count.
            if (!progress) continue;
            shown.push_back(progress->Progress());
            Slider* slider = progress->ProgressSlider.Get();
            EXPECT_NE(slider, nullptr) << "the loading scene has no progress slider";
            if (slider) {
                EXPECT_FLOAT_EQ(slider->Value(), progress->Progress());
            }
        }
        return loadingFrames;
    }

    World world;
    std::vector<float> shown;
};

TEST_F(LoadingSceneTest, TargetIsReachedThroughTheLoadingSceneWithItsProgress) {
    ASSERT_TRUE(LoadingScene::Load("Level2", 0));
    EXPECT_EQ(LoadingScene::TargetScene(), "Level2");
    EXPECT_EQ(LoadingScene::PreviousScene(), "MainMenu");
    RunUntil("Level2");
    EXPECT_EQ(SceneManager::ActiveScene().name, "Level2");
    // This must stop the test, because back() on an empty vector below is undefined. Sorted order
    // still lets the progress repeat a value.
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_FLOAT_EQ(shown.back(), 1);  // the bar is full in the loading scene's last frame
}

TEST_F(LoadingSceneTest, WaitIsHonouredInRealSecondsEvenWhenPaused) {
    // Scaled time stands still from here, so a wait measured in it would outlast the 200 frames.
    Time::SetTimeScale(0);
    LoadingScene::Load("Level2", 1.5f);
    int waited = RunUntil("Level2");
    EXPECT_EQ(SceneManager::ActiveScene().name, "Level2");
    EXPECT_GE(waited, 15);  // 1.5 s of 0.1 s frames before the target starts loading
}

TEST_F(LoadingSceneTest, PreviousSceneIsTheOneTheLastLoadLeft) {
    LogCapture log;
    EXPECT_FALSE(LoadingScene::LoadPrevious(0));
    EXPECT_TRUE(log.HasError({"no previous scene"}));
    // A step after the refusal shows that no scene change was left queued.
    world.Step(0.1f);
    EXPECT_EQ(SceneManager::ActiveScene().name, "MainMenu");

    LoadingScene::Load("Level2", 0);
    RunUntil("Level2");
    ASSERT_TRUE(LoadingScene::LoadPrevious(0));
    RunUntil("MainMenu");
    EXPECT_EQ(SceneManager::ActiveScene().name, "MainMenu");
    // Going back is a load as well, so the scene it left becomes the previous one.
    EXPECT_EQ(LoadingScene::PreviousScene(), "Level2");
}

TEST_F(LoadingSceneTest, UnknownTargetIsRefusedBeforeLeaving) {
    LogCapture log;
    EXPECT_FALSE(LoadingScene::Load("Theme1", 0));
    EXPECT_TRUE(log.HasError({"Theme1", "not in the scene list"}));
    world.Step(0.1f);
    EXPECT_EQ(SceneManager::ActiveScene().name, "MainMenu");
    EXPECT_TRUE(LoadingScene::PreviousScene().empty());
}

TEST_F(LoadingSceneTest, LoadButtonWaitsWithItsCustomDelayAndNamesThePreviousScene) {
    struct Case {
        bool customDelay;
        float wait;
    };
    for (Case test : {Case{true, 1.5f}, Case{false, 0}}) {
        GameObject* object = GameObject::Create("Load Button");
        auto* button = object->AddComponent<LoadingSceneButton>();
        button->SceneName = "Store";
        button->CustomDelay = test.customDelay;
        // Read again each round, because the first round moves on from MainMenu.
        std::string before = SceneManager::ActiveScene().name;
        LogCapture log;
        ASSERT_TRUE(object->SendMessage("LoadScene"));
        EXPECT_FLOAT_EQ(LoadingScene::WaitTime(), test.wait);
        EXPECT_EQ(LoadingScene::TargetScene(), "Store");
        EXPECT_TRUE(log.Mentions("Previous Scene name was : " + before));
        RunUntil("Store");
    }
}

}  // namespace

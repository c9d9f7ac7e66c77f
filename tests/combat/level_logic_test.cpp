// The level's route: one checkpoint at a time, the arrow towards it, the
// waves sized from the level, and the route's end.

#include "combat/level_rules/level_logic.h"
#include "combat/level_rules/screen_indicator.h"

#include "platform/camera.h"
#include "platform/gui.h"
#include "platform/ui.h"
#include "platform/kit/kit_activate_trigger.h"
#include "platform/kit/kit_wave_manager.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"

#include "../support/game_manager_fixture.h"

#include <gtest/gtest.h>

using Keelwork::GameStructure::Levels::LevelManager;
using Mode = Keelwork::GameStructure::GameManager::GameItemSetupMode;
using namespace Engine;

namespace {

// Builds a small level with a wave manager and a route of three checkpoints, then checks what
// LevelLogic makes of them. The numbers flow from the level's variables through LevelLogic into
// the waves; the route moves on by calls to ChangeWayPoint. The order of the set-up matters:
// variables first, then the route and its logic, and the waves are switched on last. The tests
// then step the game and read the checkpoints, the GUI draw list or the indicator.
class LevelLogicTest : public GameManagerFixture {
protected:
    LevelLogicTest() {
        MakeManager([](GameManager& manager) {
            manager.LevelSetupMode = Mode::Automatic;
            manager.NumberOfAutoCreatedLevels = 1;
        });
        // 10 zombies in total and 4 at most are the figures from which the expected wave sizes
        // follow.
        auto& variables = LevelManager::Level()->GetVariables().IntVariables();
        variables.emplace_back("TotalZombies", 10);
        variables.emplace_back("MaxZombies", 4);
        GameObject* levelObject = GameObject::Create("LevelManager");
        levelObject->AddComponent<LevelManager>()->AutoStart = true;

        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();

        GameObject* waves = GameObject::Create("Waves");
        waves->SetActive(false);
        auto* manager = waves->AddComponent<Kit::KitWaveManager>();
        manager->waves.resize(2);
        // Only the lengths matter here: the zeros are placeholders that the logic must overwrite,
        // and the two lists of a wave may differ in length.
        manager->waves[0].spawnCounts = {0, 0, 0};
        manager->waves[0].loads = {0, 0, 0};
        manager->waves[1].spawnCounts = {0};
        manager->waves[1].loads = {0, 0};
        waveManager = manager;

        route = GameObject::Create("Checkpoints");
        // Kept inactive until the checkpoints and the texture are in place, so the logic finds
        // them when it wakes.
        route->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            GameObject* checkpoint = GameObject::Create("Checkpoint");
            checkpoint->SetParent(route);
            checkpoint->GetTransform().SetPosition({0, 0, 10.0f + 10.0f * static_cast<float>(i)});
            checkpoint->AddComponent<Kit::KitActivateTrigger>();
        }
        logic = route->AddComponent<LevelLogic>();
        logic->texture = std::make_shared<Texture2D>(4, 4);
        route->SetActive(true);
        // Switched on after the route, so the waves start with the counts already filled in.
        waves->SetActive(true);
        Step(2);
    }
    bool ArrowDrawn() {
        // The draw list belongs to a frame, so each question costs one step of the game and sees
        // the current camera and pause state.
        Step();
        for (const GuiDrawItem& item : GUI::DrawList())
            if (item.kind == GuiDrawItem::Kind::Texture && item.texture == logic->texture.Shared()) return true;
        return false;
    }

    GameObject* route = nullptr;
    LevelLogic* logic = nullptr;
    Kit::KitWaveManager* waveManager = nullptr;
};

}  // namespace

TEST_F(LevelLogicTest, WavesShareTheLevelsZombiesEvenlyOverTheirTypes) {
    EXPECT_EQ(waveManager->waves[0].spawnCounts, (std::vector<int>{3, 3, 3}));  // 10 / 3, the rest dropped
    // The maximum is shared in the same way, by the length of the loads: 4 / 3 = 1 here, and 4 / 2
    // = 2 for the second wave.
    EXPECT_EQ(waveManager->waves[0].loads, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(waveManager->waves[1].spawnCounts, (std::vector<int>{10}));
    EXPECT_EQ(waveManager->waves[1].loads, (std::vector<int>{2, 2}));
}

TEST_F(LevelLogicTest, TheRouteShowsOneCheckpointAtATimeUntilItEnds) {
    ASSERT_EQ(logic->PlayerWaypoints.size(), 3u);
    auto active = [&] {
        std::vector<bool> shown;
        for (const auto& checkpoint : logic->PlayerWaypoints) shown.push_back(checkpoint->ActiveSelf());
        return shown;
    };
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
    // The trigger has to point back at the object that holds the logic, or reaching the checkpoint
    // would not move the route on.
    EXPECT_EQ(logic->PlayerWaypoints[0]->GetComponent<Kit::KitActivateTrigger>()->target.Get(), route);
    logic->ChangeWayPoint();
    EXPECT_EQ(active(), (std::vector<bool>{false, true, false}));
    logic->ChangeWayPoint();
    // The third change steps past the last of the three checkpoints, which ends the route and wins
    // the level.
    logic->ChangeWayPoint();
    EXPECT_FALSE(logic->ShowWaypointArrow);
    EXPECT_TRUE(logic->isLevelWon);
}

TEST_F(LevelLogicTest, TheArrowHidesWhileTheCheckpointIsAhead) {
    EXPECT_FALSE(ArrowDrawn());  // the camera looks down +z at the checkpoint
    // A quarter turn makes the camera look along +x, which puts the checkpoint at z = 10 out of
    // view to its side.
    Camera::Main()->GetGameObject().GetTransform().SetRotation(Math::FromEuler({0, 90, 0}));
    EXPECT_TRUE(ArrowDrawn());
    // The camera stays turned away, so only the pause can hide the arrow now.
    LevelManager::Instance()->PauseLevel(false, 0);
    EXPECT_FALSE(ArrowDrawn());
}

TEST_F(LevelLogicTest, AScreenIndicatorStaysInsideItsBorderAndPointsTheWay) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* marker = GameObject::Create("Marker");
    marker->SetParent(canvas);
    // Inactive until its border and target are set, so its first update already has both.
    marker->SetActive(false);
    marker->AddComponent<RectTransform>();
    auto* indicator = marker->AddComponent<ScreenIndicator>();
    indicator->clampBorderSize = {20, 20};
    GameObject* target = GameObject::Create("Target");
    // About 79 degrees off the camera's line of sight, yet still in front of it, so the projected
    // x lies beyond the right edge and is not mirrored.
    target->GetTransform().SetPosition({50, 0, 10});  // far off the right edge
    indicator->currentTarget = target;
    marker->SetActive(true);
    Step();
    const float width = static_cast<float>(Screen::Width());
    EXPECT_GT(indicator->noClampPosition.x, width);
    EXPECT_FLOAT_EQ(indicator->posX, width - 20);   // clamped into [W - 40, W - 20]
    EXPECT_NEAR(indicator->angle, 180, 5);          // right of the middle
    EXPECT_NEAR(marker->GetTransform().Position().x, width - 20, 0.5f);

    // Without the clamp the marker follows the raw projection, even off the screen.
    indicator->clampToScreen = false;
    Step();
    EXPECT_NEAR(marker->GetTransform().Position().x, indicator->noClampPosition.x, 0.5f);
}

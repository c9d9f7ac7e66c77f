/*
 * Leads the player along a row of checkpoints and sizes the zombie waves from the level's
 * variables. Start resets the progress, collects the checkpoints and shows the first;
 * ChangeWayPoint moves on by one and sets isLevelWon after the last. The shared currentWaypoint
 * decides both which checkpoint is active and where the arrow points. GameWon is a separate
 * operation, which ChangeWayPoint does not call.
 */
#include "combat/level_rules/level_logic.h"

#include "combat/level_rules/tutorial_handler.h"
#include "combat/scenery/screen_arrow.h"
#include "platform/camera.h"
#include "platform/engine/objects.h"
#include "platform/engine/operations.h"
#include "platform/engine/registry.h"
#include "platform/gui.h"
#include "platform/kit/kit_activate_trigger.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_wave_manager.h"
#include "shell/dialogs/dialog_manager.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"

ZS_REGISTER_COMPONENT(LevelLogic);

LevelLogic* LevelLogic::instance = nullptr;

namespace {

// Gives 0 when there is no current level or it lacks the variable; the waves then get zero counts
// and loads.
int LevelNumber(const char* tag) {
    auto* level = Keelwork::GameStructure::Levels::LevelManager::Level();
    const auto* variable = level ? level->GetVariables().GetInt(tag) : nullptr;
    return variable ? variable->Value : 0;
}

}  // namespace

void LevelLogic::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, PlayerWaypoints);
    ZS_FIELD(v, currentWaypoint);
    ZS_FIELD(v, ShowWaypointArrow);
    ZS_FIELD(v, WaypointCheck);
    ZS_FIELD(v, texture);
    ZS_FIELD(v, size);
    ZS_FIELD(v, isLevelWon);
}

void LevelLogic::Operations(Engine::OperationList& operations) {
    operations.Add("ChangeWayPoint", Engine::OperationList::Plain([this] { ChangeWayPoint(); }));
    operations.Add("GameWon", Engine::OperationList::Plain([this] { GameWon(); }));
}

void LevelLogic::OnDestroy() {
    // A newer LevelLogic may already have put itself here in Awake; the test keeps this one from
    // wiping it.
    if (instance == this) instance = nullptr;
}

void LevelLogic::Start() {
    currentWaypoint = 0;
    isLevelWon = false;
    // The route must be filled before a target is activated, and W before the spawners are sized,
    // since the later step loops over what the earlier one collected.
    InitialiseWaypoints();
    ActivateCurrentTarget();
    W = Engine::FindObjectsOfType<Kit::KitWaveManager>();
    InitialiseSpawners();
    const auto height = static_cast<float>(Engine::Screen::Height());
    size = {height * 0.125f, height * 0.5f};
}

void LevelLogic::ActivateCurrentTarget() {
    if (auto* game = Keelwork::GameStructure::GameManager::Instance(); game && WaypointCheck)
        game->PlayEffect(WaypointCheck, 1, 1);
    ShowWaypointArrow = true;
    for (std::size_t i = 0; i < PlayerWaypoints.size(); ++i)
        if (Engine::GameObject* checkpoint = PlayerWaypoints[i].Get())
            checkpoint->SetActive(static_cast<int>(i) == currentWaypoint);
}

// An empty route is taken from this object's children in order (not from
// the object itself: it would then hide itself with the first checkpoint).
void LevelLogic::InitialiseWaypoints() {
    if (PlayerWaypoints.empty())
        for (Engine::GameObject* child : GetGameObject().Children()) PlayerWaypoints.emplace_back(child);
    for (const auto& checkpoint : PlayerWaypoints)
        if (checkpoint.Get())
            if (auto* trigger = checkpoint->GetComponent<Kit::KitActivateTrigger>()) trigger->target = &GetGameObject();
}

void LevelLogic::InitialiseSpawners() {
    const int total = LevelNumber("TotalZombies"), most = LevelNumber("MaxZombies");
    for (Kit::KitWaveManager* manager : W)
        for (Kit::KitWave& wave : manager->waves) {
            // Each wave gets the full total, split evenly over its entries and rounded down: 20
            // over 4 entries is 5 each, 10 over 3 is 3 each. An empty list skips the loop body, so
            // nothing is divided by zero.
            for (int& count : wave.spawnCounts) count = total / static_cast<int>(wave.spawnCounts.size());
            for (int& load : wave.loads) load = most / static_cast<int>(wave.loads.size());
        }
}

void LevelLogic::ChangeWayPoint() {
    if (TutorialHandler* tutorial = TutorialHandler::instance; tutorial && currentWaypoint == 0 && !tutorial->isTutorialDone) {
        Keelwork::UI::Dialogs::DialogManager::Current().Show(
            "GeneralMessage", {.title = "Tutorial",
                               .text = "做得很好! 现在杀死僵尸并到达最后的检查点以完成关卡",
                               .doneCallback = [tutorial](auto& dialog) { tutorial->OnFinishTutorial(dialog); },
                               .dialogButtons = Keelwork::UI::Dialogs::DialogInstance::DialogButtonsType::Ok});
    }
    // With three checkpoints the index goes 0, 1, 2 and then 3, which is past the end and means
    // won. The tutorial test looks for index 0, so it has to come before this step.
    ++currentWaypoint;
    if (currentWaypoint < static_cast<int>(PlayerWaypoints.size())) {
        ActivateCurrentTarget();
    } else {
        ShowWaypointArrow = false;
        isLevelWon = true;
    }
}

void LevelLogic::GameWon() {
    if (auto* source = GetComponent<Engine::AudioSource>()) source->Stop();
    // Spawning is paused before the zombies are destroyed, so that the managers do not fill the
    // gaps.
    for (Kit::KitWaveManager* manager : W) manager->PauseSpawning(true);
    if (Kit::KitNpcRegistry* registry = Kit::KitNpcRegistry::Instance()) registry->DestroyAllNPCs();
}

void LevelLogic::OnGUI() { ShowTargetTextures(); }

void LevelLogic::ShowTargetTextures() {
    const auto* level = Keelwork::GameStructure::Levels::LevelManager::Instance();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!ShowWaypointArrow || currentWaypoint < 0 || currentWaypoint >= static_cast<int>(PlayerWaypoints.size()) || !camera ||
        (level && (level->IsLevelFinished || level->IsLevelPaused)))
        return;
    const Engine::GameObject* checkpoint = PlayerWaypoints[static_cast<std::size_t>(currentWaypoint)].Get();
    if (!checkpoint) return;
    const Engine::Transform& view = camera->GetGameObject().GetTransform();
    // The vector in the test below runs from the target to the camera: a target dead ahead gives
    // -1, and one 60 degrees aside gives -0.5, which draws the arrow.
    const Engine::Vec3 target = checkpoint->GetTransform().Position();
    // Nearly straight ahead (within about 26 degrees) needs no arrow.
    if (glm::dot(view.Forward(), glm::normalize(view.Position() - target)) <= -0.9f) return;
    const auto width = static_cast<float>(Engine::Screen::Width()), height = static_cast<float>(Engine::Screen::Height());
    rect = {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
    // On a 1280 by 800 screen Start makes the size 100 by 400, so rect begins at (590, 200) and
    // the pivot is (640, 500).
    pivot = {rect.x + rect.width / 2, rect.y + 0.75f * rect.height};
    angle = ScreenArrow::Angle(*camera, target);
    // The rotation changes the shared GUI matrix, so the old one is put back after drawing;
    // otherwise later GUI drawing would be turned too.
    const Engine::Mat4 saved = Engine::GUI::Matrix();
    Engine::GUIUtility::RotateAroundPivot(angle, pivot);
    Engine::GUI::DrawTexture(rect, texture);
    Engine::GUI::SetMatrix(saved);
}

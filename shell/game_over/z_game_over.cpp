/*
 * Extends the base result screen with its own won and lost parts, a head-shot count and level-end
 * adverts, and decides which level follows. Show lets the base do its work first and then adjusts
 * the children and reports to the advert flow. Continue moves the selection in the game manager
 * and then builds the scene name from the new selection, so the selection has to be final before
 * the name is formatted.
 */
#include "shell/game_over/z_game_over.h"

#include "core/ui/ui_helper.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "presentation/localisation/text/composite_format.h"
#include "shell/advertising/ad_empty.h"
#include "shell/level_end/level_done_ads.h"
#include "shell/scene_flow/scene_flow.h"
#include "structure/game_manager/game_helper.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/worlds/object_model/world.h"

ZS_REGISTER_COMPONENT(Z_GameOver);

using Keelwork::GameStructure::GameHelper;
using Keelwork::GameStructure::GameManager;

void Z_GameOver::Fields(Engine::FieldVisitor& v) {
    GameOver::Fields(v);
    ZS_FIELD(v, FinalScene);
}

void Z_GameOver::Show(bool isWon) {
    // Has to come first: the base hides "LevelWon" on every result, and the loop below shows it
    // again on a win.
    GameOver::Show(isWon);
    for (const char* name : {"LevelLost", "ZombieGotLabel", "Retry"}) SetChildActive(name, !isWon);
    SetChildActive("MoreGames", !isWon, false);
    for (const char* name : {"LevelWon", "AreaSecuredLabel", "Continue"}) SetChildActive(name, isWon);
    SetChildActive("FacebookPostButton", isWon, false);

    Level* level = GameManager::IsActive() ? GameManager::Instance()->Levels().Selected() : nullptr;
    // The variable may be missing from a level, and there may be no level at all; either way the
    // count is shown as 0.
    const auto* headShots = level ? level->GetVariables().GetInt("HeadShots") : nullptr;
    if (Engine::GameObject* section = Child("HeadShots"))
        Keelwork::UI::Other::UIHelper::SetTextOnChildGameObject(section, "HeadShotsResult",
                                                                std::to_string(headShots ? headShots->Value : 0), true);
    ReportToLevelEnd(level, isWon);
}

// The advert flow is optional, and a lost level ends after its advert call. The completion step
// depends only on the win and on a selected level, not on the flow being there.
void Z_GameOver::ReportToLevelEnd(const Level* level, bool isWon) {
    LevelDoneAds* flow = LevelDoneAds::instance;
    if (!isWon) {
        if (flow) flow->LevelLoseAd();
        return;
    }
    if (flow) flow->LevelCompleteAd();
    if (level) GameHelper::ProcessCurrentLevelComplete();
}

// Replaces the base Continue without calling it, so a time scale changed by Show is left for
// GameDestroy to put back. The last level of the game is tested before the last of a world,
// because it is also the last of its own world and has no next world to move to.
void Z_GameOver::Continue() {
    if (AdEmpty* advert = AdEmpty::Instance()) advert->ADShowNative();
    if (!GameManager::IsActive() || !GameManager::Instance()->Levels().Selected()) {
        Engine::Log::Warning("Z_GameOver: no level is selected to continue from; going to '{}'", FinalScene);
        SceneFlow::LoadSceneWithTransitions(*this, FinalScene);
        return;
    }
    // There is no level after the last one: the player goes back to choose.
    if (GameHelper::IsCurrentLevelLastInGame()) {
        SceneFlow::LoadSceneWithTransitions(*this, FinalScene);
        return;
    }
    GameManager& game = *GameManager::Instance();
    // At the end of a theme the next theme's first level follows.
    if (GameHelper::IsCurrentLevelLastInWorld()) {
        game.Worlds().SelectNext();
        // The level list is read after the world has moved on. If it is empty, the selection is
        // left as it is.
        if (!game.Levels().Items().empty()) game.Levels().SetSelected(game.Levels().Items().front().get());
    } else {
        game.Levels().SelectNext();
    }
    // Both are read after the move. With ContinueScene "Level{1}" and level 12 now selected, the
    // scene is "Level12"; a missing world or level counts as 0.
    const auto* world = game.Worlds().Selected();
    const auto* next = game.Levels().Selected();
    SceneFlow::LoadSceneWithTransitions(
        *this, Keelwork::Localisation::CompositeFormat::Format(ContinueScene, {world ? world->Number() : 0,
                                                                               next ? next->Number() : 0}));
}

void Z_GameOver::FacebookShare() { Engine::Log::Info("facebookshare"); }

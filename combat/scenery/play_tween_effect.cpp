/*
 * Plays clips chosen by number, either directly or through the "PlayFx" operation, whose text atoi
 * turns into the index; text that is no number gives 0, the first clip.
 */
#include "combat/scenery/play_tween_effect.h"

#include "platform/engine/game_object.h"
#include "platform/engine/operations.h"
#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"

#include <algorithm>
#include <cstdlib>

ZS_REGISTER_COMPONENT(PlayTweenEffect);
ZS_REGISTER_COMPONENT(DontDestroy);

PlayTweenEffect* PlayTweenEffect::instance = nullptr;

void PlayTweenEffect::Operations(Engine::OperationList& operations) {
    operations.Add("PlayFx", Engine::OperationList::WithText([this](const std::string& text) { PlayFx(std::atoi(text.c_str())); }));
}

void PlayTweenEffect::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayTweenEffect::PlayFx(int index) {
    auto* game = Keelwork::GameStructure::GameManager::Instance();
    // The empty check has to come before the clamp, whose upper bound would otherwise be -1, below
    // its lower one. With three clips, index 7 becomes 2.
    if (FXClip.empty() || !game) return;
    const auto chosen = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(FXClip.size()) - 1));
    game->PlayEffect(FXClip[chosen], 1, 1);
}

void DontDestroy::Awake() { GetGameObject().SetKeepAcrossLoads(true); }

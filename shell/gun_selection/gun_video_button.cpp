/*
 * Keeps a button in step with the selected gun's lock and offers a rewarded video when it is
 * pressed. Start subscribes to the selection and unlock events, whose handlers lead back to
 * Refresh, except when the unlocked gun is the selected one. A click shows the reward panel, and
 * the countdown happens in the callback given to it.
 */
#include "shell/gun_selection/gun_video_button.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/ui/selectable.h"
#include "presentation/localisation/localise_text.h"
#include "shell/advertising/ad_empty.h"
#include "shell/advertising/adsetup_calls.h"
#include "shell/advertising/reward_grants.h"
#include "structure/game_manager/game_manager.h"

ZS_REGISTER_COMPONENT(GunVideoButton);

using Keelwork::GameStructure::GameManager;

namespace {

GameManager* Game() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsInitialised() ? manager : nullptr;
}

}  // namespace

void GunVideoButton::Fields(Engine::FieldVisitor& v) {
    OnButtonClick::Fields(v);
    ZS_FIELD(v, ShowWhileLocked);
}

void GunVideoButton::Start() {
    OnButtonClick::Start();
    if (GameManager* game = Game()) {
        game->Characters().SelectedChanged.Add(this, &GunVideoButton::SelectionMoved);
        game->Characters().Unlocked.Add(this, &GunVideoButton::GunUnlocked);
        // Remembers that the handlers were added, so that OnDestroy removes them only in that
        // case; without a game manager at Start the button stays as this one Refresh leaves it.
        _listening = true;
    }
    Refresh();
}

void GunVideoButton::OnDestroy() {
    if (GameManager* game = Game(); game && _listening) {
        game->Characters().SelectedChanged.Remove(this, &GunVideoButton::SelectionMoved);
        game->Characters().Unlocked.Remove(this, &GunVideoButton::GunUnlocked);
    }
    _listening = false;
    OnButtonClick::OnDestroy();
}

void GunVideoButton::SelectionMoved(Character*, Character*) { Refresh(); }
// The gun's own buttons may hear of the unlock after this one, so the gun is
// taken as unlocked here rather than read.
void GunVideoButton::GunUnlocked(Character* gun) {
    GameManager* game = Game();
    const Character* selected = game ? game->Characters().Selected() : nullptr;
    if (gun && selected && gun->Number() == selected->Number()) {
        // Returns without Refresh, which could still read the gun as locked and enable the button
        // again. ShowWhileLocked is left alone, so the count stays in view.
        if (auto* button = GetComponent<Engine::Button>()) button->SetInteractable(false);
        return;
    }
    Refresh();
}

void GunVideoButton::Refresh() {
    GameManager* game = Game();
    const Character* gun = game ? game->Characters().Selected() : nullptr;
    const bool locked = gun && !gun->IsUnlocked();
    if (auto* button = GetComponent<Engine::Button>()) button->SetInteractable(locked);
    Keelwork::GameObjects::GameObjectHelper::SafeSetActive(ShowWhileLocked.Get(), locked);
}

void GunVideoButton::OnClick() {
    GameManager* game = Game();
    const Character* gun = game ? game->Characters().Selected() : nullptr;
    // Checked again at the click, since the button's state dates from the last event.
    if (!gun || gun->IsUnlocked()) return;
    const std::string text = Keelwork::Localisation::LocaliseText::Format("Gun.WatchVideos", {RewardGrants::VideoCount(*gun)});
    // The callback captures nothing, so it does not depend on this button still existing when the
    // video ends. No gun is passed on either: the countdown applies to the selection at that time.
    AdEmpty::Ensure().ShowRewardPanel(text, [] {
        if (AdsetupCalls* calls = AdsetupCalls::instance)
            calls->ProcessVideoUpgrade();
        else
            RewardGrants::CountDownSelectedGun();
    }, {});
}

#include "shell/scene_flow/selected_gun_icon.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "shell/gun_selection/gun_picture.h"
#include "shell/gun_selection/gun_to_carry.h"
#include "shell/scene_flow/gun_hud.h"
#include "structure/characters/object_model/character.h"
#include "structure/game_manager/game_manager.h"

ZS_REGISTER_COMPONENT(SelectedGunIcon);

namespace {

// Only this gun's picture is made: a level need not wait for all of them.
std::shared_ptr<Engine::Sprite> CarriedGunPicture() {
    using Keelwork::GameStructure::GameManager;
    GameManager* game = GameManager::IsActive() ? GameManager::Instance() : nullptr;
    auto* gun = game && game->IsInitialised() ? GunToCarry(*game) : nullptr;
    // Without one the kit's own gun stays in hand, as built.
    return gun ? GunPicture::PictureOf(*gun) : GunPicture::Sprite(0);
}

}  // namespace

void SelectedGunIcon::Awake() {
    auto* hud = GetComponent<GunHud>();
    if (!hud) {
        Engine::Log::Warning("SelectedGunIcon on '{}' needs a GunHud on the same object", Name());
        return;
    }
    hud->WeaponImages = {CarriedGunPicture()};
    hud->WeaponIndex = 0;
}

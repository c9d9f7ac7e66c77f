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

void SelectedGunIcon::Awake() {
    auto* hud = GetComponent<GunHud>();
    if (!hud) {
        Engine::Log::Warning("SelectedGunIcon on '{}' needs a GunHud on the same object", Name());
        return;
    }
    using Keelwork::GameStructure::GameManager;
    GameManager* game = GameManager::IsActive() ? GameManager::Instance() : nullptr;
    hud->WeaponImages.clear();
    hud->WeaponIndex = 0;
    if (!game || !game->IsInitialised()) {
        // A scene opened without the game's guns shows the first one.
        for (int gun = 1; gun <= GunPicture::kGunCount; ++gun) hud->WeaponImages.emplace_back(GunPicture::Sprite(gun));
        return;
    }
    GunPicture::RegisterForGuns();
    const auto* carried = GunToCarry(*game);
    for (const auto& gun : game->Characters().Items()) {
        if (gun.get() == carried) hud->WeaponIndex = static_cast<int>(hud->WeaponImages.size());
        hud->WeaponImages.emplace_back(gun->Sprite());
    }
}

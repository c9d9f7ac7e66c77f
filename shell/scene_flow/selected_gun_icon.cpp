#include "shell/scene_flow/selected_gun_icon.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "presentation/ui/theme/theme_sprites.h"
#include "shell/scene_flow/gun_hud.h"
#include "structure/game_manager/game_manager.h"

ZS_REGISTER_COMPONENT(SelectedGunIcon);

void SelectedGunIcon::Awake() {
    auto* hud = GetComponent<GunHud>();
    if (!hud) {
        Engine::Log::Warning("SelectedGunIcon on '{}' needs a GunHud on the same object", Name());
        return;
    }
    hud->WeaponImages.clear();
    for (int gun = 1; gun <= GunCount; ++gun) hud->WeaponImages.emplace_back(Keelwork::UI::Theme::GunIconSprite(gun));
    using Keelwork::GameStructure::GameManager;
    const auto* selected = GameManager::IsActive() ? GameManager::Instance()->Characters().Selected() : nullptr;
    hud->WeaponIndex = selected ? selected->Number() - 1 : 0;
}

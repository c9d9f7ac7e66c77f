/*
 * Reads a text map and a theme, has the map parsed and built, then puts the player at its start.
 * The steps in Awake form a chain: a failure to load, parse or build logs an error and returns, so
 * a refused map gets neither a player nor the theme's ambient light. PlacePlayer takes its
 * positions from the same builder that made the level, so both agree on the cell size, and then
 * arms the new player.
 */
#include "combat/level_map/level_map_loader.h"

#include "combat/level_map/level_map.h"
#include "combat/level_map/level_map_builder.h"
#include "combat/level_map/level_theme.h"
#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_mouse_look.h"
#include "platform/kit/kit_weapon.h"
#include "platform/log.h"
#include "platform/render/rendering.h"
#include "platform/resources.h"
#include "shell/gun_selection/gun_to_carry.h"
#include "structure/game_manager/game_manager.h"

#include <cmath>

ZS_REGISTER_COMPONENT(LevelMapLoader);

namespace {

using Keelwork::GameStructure::GameManager;
using Gun = Keelwork::GameStructure::Characters::ObjectModel::Character;

Gun* CarriedGun(GameManager& game) {
    Gun* selected = game.Characters().Selected();
    Gun* carried = GunToCarry(game);
    if (carried != selected)
        Engine::Log::Info("The selected gun {} is locked; the level takes {}", selected->Name(),
                          carried ? carried->Name() : std::string("the template's gun"));
    return carried;
}

// The gun chosen on the gun screen is the player's first weapon, with its
// name, its typed variables and its shape; without a game manager the
// template's gun stays.
void ArmWithSelectedGun(Engine::GameObject& player) {
    // IsActive is asked first, so Instance is not called when there is no game manager.
    auto* game = GameManager::IsActive() ? GameManager::Instance() : nullptr;
    auto* gun = game ? CarriedGun(*game) : nullptr;
    Kit::KitWeapon* weapon = nullptr;
    // The loop has no break: if several weapons carry number 1, the last one found is armed.
    for (Kit::KitWeapon* each : player.GetComponentsInChildren<Kit::KitWeapon>(true))
        if (each->weaponNumber == 1) weapon = each;
    if (!gun || !weapon) return;
    // A variable the gun lacks is passed as -1, which keeps it apart from a real value of 0.
    auto stat = [gun](const char* tag) {
        const auto* variable = gun->GetVariables().GetFloat(tag);
        return variable ? variable->Value : -1.0f;
    };
    weapon->ApplyGunVariables(gun->Name(), stat("Damage"), stat("Accuracy"), stat("RateOfFire"), stat("Portability"),
                              stat("Bullets"));
    weapon->SetGunShape(gun->Number());
}

}  // namespace

void LevelMapLoader::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Map);
    ZS_FIELD(v, Theme);
    ZS_FIELD(v, Player);
    ZS_FIELD(v, CellSize);
}

void LevelMapLoader::Awake() {
    const std::string file = Map + ".txt";
    std::optional<std::string> text = Engine::Resources::LoadText(file);
    const LevelTheme* theme = Theme.Get() ? Theme.Get()->GetComponent<LevelTheme>() : nullptr;
    if (!text || !theme) {
        Engine::Log::Error("Level map {}: {}", file, !text ? "missing from the resources" : "its theme is missing or has no LevelTheme");
        return;
    }
    std::string error;
    std::optional<LevelMap> map = LevelMap::Parse(*text, file, error);
    if (!map) {
        Engine::Log::Error("Level map refused: {}", error);
        return;
    }
    // The builder keeps references to the map and the theme, so both must outlive it.
    LevelMapBuilder builder(*map, *theme, CellSize);
    if (!builder.Build(error)) {
        Engine::Log::Error("Level map refused: {}", error);
        return;
    }
    // Without a player template this returns early, and the ambient light is still set afterwards.
    PlacePlayer(builder, *map, *theme);
    Engine::Rendering::SetAmbientLight(theme->AmbientColor);
}

void LevelMapLoader::PlacePlayer(const LevelMapBuilder& builder, const LevelMap& map, const LevelTheme& theme) {
    if (!Player.Get()) {
        Engine::Log::Error("Level map {}: no player template", Map);
        return;
    }
    // Facing the spawn point in sight, where the first zombie comes from
    // (the arrow shows the way along the route), else the route.
    const std::optional<LevelMap::Cell> opening = map.OpeningSpawn();
    const Engine::Vec3 start = builder.CellCentre(map.Start());
    // The first checkpoint is read only when there is no opening spawn; such a map must have at
    // least one.
    const Engine::Vec3 towards = builder.CellCentre(opening ? *opening : map.Checkpoints().front()) - start;
    // Yaw is measured from +z towards +x, hence x before z, and the factor turns radians into
    // degrees: a target at (2, 0, 2) from the start gives 45, one at (2, 0, 0) gives 90.
    const float yaw = std::atan2(towards.x, towards.z) * 57.29578f;
    Engine::GameObject* player = Engine::Instantiate(*Player.Get(), start + Engine::Vec3{0, 0.02f, 0},
                                                     glm::identity<Engine::Quat>());
    player->SetName("Player");
    ArmWithSelectedGun(*player);
    // The view owns the body's turn, so the start is set through it.
    if (auto* look = player->GetComponentInChildren<Kit::KitMouseLook>(true)) look->SetView(yaw, 0);
    if (auto* camera = player->GetComponentInChildren<Engine::Camera>(true)) {
        camera->BackgroundColor = theme.SkyColor;
        camera->Fog = theme.Fog();
    }
}

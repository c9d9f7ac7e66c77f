/*
 * Picks one sprite from a list set in the scene and puts it on the object's Image at Start.
 */
#include "shell/scene_flow/gun_hud.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/ui/graphic.h"

ZS_REGISTER_COMPONENT(GunHud);

void GunHud::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, WeaponIndex);
    ZS_FIELD(v, WeaponImages);
    ZS_FIELD(v, playerweapons);
}

void GunHud::Start() {
    Graphic = GetComponent<Engine::Image>();
    // Graphic stays null after this return, so other code using the public pointer must test it.
    if (!Graphic) {
        Engine::Log::Warning("GunHud on '{}' needs an Image on the same object", Name());
        return;
    }
    // A scene setting error: the index stays as set and the image keeps its picture.
    if (WeaponIndex < 0 || static_cast<std::size_t>(WeaponIndex) >= WeaponImages.size()) {
        Engine::Log::Error("GunHud on '{}': WeaponIndex {} is outside its {} weapon images", Name(), WeaponIndex,
                           WeaponImages.size());
        return;
    }
    Graphic->Sprite = WeaponImages[static_cast<std::size_t>(WeaponIndex)];
}

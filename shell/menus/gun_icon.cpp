/*
 * Puts the themed sprite for Number on the object's Image, adding one if needed; Number is read in
 * Awake, so later changes leave the picture alone.
 */
#include "shell/menus/gun_icon.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/ui/graphic.h"
#include "presentation/ui/theme/theme_sprites.h"

ZS_REGISTER_COMPONENT(GunIcon);

void GunIcon::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, Number); }

void GunIcon::Awake() {
    auto* image = GetComponent<Engine::Image>();
    if (!image) image = GetGameObject().AddComponent<Engine::Image>();
    image->Sprite = Keelwork::UI::Theme::GunIconSprite(Number);
    // The icon takes no pointer hits, so it does not block a button it lies over.
    image->RaycastTarget = false;
}

#pragma once
// The in-level weapon icon: on its first update the image on its object
// shows the picture at WeaponIndex of WeaponImages.

#include "platform/engine/component.h"
#include "platform/ui/assets.h"

#include <vector>

namespace Engine {
class Image;
}

class GunHud : public Engine::Behaviour {
    ZS_COMPONENT(GunHud)
public:
    int WeaponIndex = 0;
    std::vector<Engine::SpriteRef> WeaponImages;
    Engine::Image* Graphic = nullptr;
    Engine::Ref<Engine::GameObject> playerweapons;  // the kit's weapon set; held, never read

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
};

#pragma once
// The guns' pictures, rendered at start from the kit's gun model: the
// primitives under "Rifle Model" in the kit's player template (the hands
// left out), in the gun's own shape (platform/kit/kit_gun_shape.h: 1 pistol,
// 2 shotgun, 3 submachine gun, 4 assault rifle, 5 sniper rifle), the shape
// the player holds in the level. A gun with a picture file keeps it.

#include "platform/kit/kit_gun_shape.h"
#include "shell/gun_selection/flat_rasteriser.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}
namespace Keelwork::GameStructure::Characters::ObjectModel {
class Character;
}

class GunPicture {
public:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 112;
    static constexpr int kGunCount = Kit::GunShapes::kCount;

    // The kit's model as the gun `number` shapes it; empty when the kit's
    // template is missing.
    static std::vector<FlatRasteriser::Part> Model(int number);
    // The side view of gun `number` (0: the kit's model as built), made once per run.
    static std::shared_ptr<Engine::Sprite> Sprite(int number);
    // The gun's sprite, after giving a gun without a picture of its own the
    // rendered one.
    static std::shared_ptr<Engine::Sprite> PictureOf(Keelwork::GameStructure::Characters::ObjectModel::Character& gun);
    // Gives each gun of the game manager without a picture of its own the
    // rendered one, so every image that shows the gun's sprite shows it.
    static void RegisterForGuns();
};

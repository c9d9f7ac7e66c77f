#pragma once
// The guns' shapes: how each of the game's guns, by its item number (1
// pistol, 2 shotgun, 3 submachine gun, 4 assault rifle, 5 sniper rifle),
// differs from the kit's rifle model ("Rifle Model" in the player template),
// and the shot it fires with. This one table makes both the gun held in first
// person (a KitWeapon's gunShape, worn through KitGunModel) and the gun
// screen's pictures, so the gun a player picks is the gun in their hands.

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/mesh.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Kit {

// One part of the rifle model changed: left out, or its length (along the
// barrel, z) scaled from its rear end, its thickness scaled, and moved along
// the barrel.
struct GunPartChange {
    std::string_view part;
    float length = 1;  // 0 leaves the part out
    float moveZ = 0;
    float thickness = 1;
};

struct GunShape {
    // Metres in the weapon's space.
    struct Offset {
        float x = 0, y = 0, z = 0;
    };

    int number = 0;
    std::string_view name;  // the model's name, as the simulator prints it
    std::span<const GunPartChange> changes;
    // Where the model sits in the player's hands, from where the rifle sits
    // (a pistol is held out further); pictures show the model alone.
    Offset hold;
    // The clip its shots play.
    std::string_view shotSound;

    // The change of part `part`, or nullptr when the part stays as built.
    const GunPartChange* ChangeOf(std::string_view part) const;
};

namespace GunShapes {

inline constexpr int kCount = 5;
// The part whose front end is the muzzle.
inline constexpr std::string_view kMuzzlePart = "Barrel";

// The shape of gun `number`, or nullptr outside 1..kCount.
const GunShape* Of(int number);

// A part's matrix in the model as `change` reshapes it: scaled along z from
// its rear end (and across by the thickness), then moved along z.
Engine::Mat4 Reshape(const Engine::Mat4& local, Engine::PrimitiveShape shape, const GunPartChange& change);

// A transform's local translation × rotation × scale.
Engine::Mat4 LocalMatrix(const Engine::Vec3& position, const Engine::Quat& rotation, const Engine::Vec3& scale);

}  // namespace GunShapes

// A weapon's model as built, remembered the first time a shape is worn, so
// every shape starts from the same parts and a shape can be taken off again.
// Parts are found once there; wearing a shape only sets transforms.
class KitGunModel {
public:
    // Gives `model`'s parts the shape (nullptr: as built), shows or hides
    // them, places the model by the shape's hold, and moves `muzzle` (the
    // flash) with the muzzle part's front end.
    void Wear(Engine::GameObject& model, Engine::GameObject* muzzle, const GunShape* shape);

private:
    struct Rest {
        Engine::Ref<Engine::GameObject> part;
        Engine::Vec3 position{0};
        Engine::Quat rotation{1, 0, 0, 0};
        Engine::Vec3 scale{1};
        bool active = true;
    };
    void Remember(Engine::GameObject& model, Engine::GameObject* muzzle);
    void Reshape(const Rest& rest, const GunPartChange& change) const;
    // The muzzle part's front end in the model, as it stands now.
    Engine::Vec3 MuzzleFront() const;

    Engine::Vec3 _modelRest{0};
    std::vector<Rest> _parts;
    int _muzzlePart = -1;  // index into _parts
    Engine::Vec3 _muzzleRest{0};  // the flash's place as built
    Engine::Vec3 _frontRest{0};
    bool _remembered = false;
};

}  // namespace Kit

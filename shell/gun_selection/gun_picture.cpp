/*
 * Draws a side-view picture of a gun from the kit's player template and hands it to guns that have
 * none. Model collects the parts in the gun's shape, Sprite turns and rasterises them and keeps
 * the result by gun number, and PictureOf sets it on one gun. RegisterForGuns does this for the
 * game manager's whole list, so it has an effect only once the manager is initialised.
 */
#include "shell/gun_selection/gun_picture.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/kit/kit_gun_shape.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/assets.h"
#include "structure/characters/object_model/character.h"
#include "structure/game_manager/game_manager.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <string_view>

namespace {

constexpr std::string_view kKitPlayer = "Kit/Player";
constexpr std::string_view kGunModel = "Rifle Model";

// "Right Hand", "Left Forearm"… but not the "Handguard".
bool IsHand(std::string_view name) { return name.ends_with(" Hand") || name.ends_with(" Forearm"); }

Engine::Mat4 LocalMatrix(const Engine::Transform& t) {
    return Kit::GunShapes::LocalMatrix(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
}

}  // namespace

std::vector<FlatRasteriser::Part> GunPicture::Model(int number) {
    std::vector<FlatRasteriser::Part> parts;
    Engine::GameObject* player = Engine::LoadTemplate(kKitPlayer);
    Engine::GameObject* model =
        player ? Keelwork::GameObjects::GameObjectHelper::GetChildNamedGameObject(player, std::string(kGunModel), true)
               : nullptr;
    // The list is empty in this case, so Sprite still makes and keeps a picture, only with no
    // parts in it.
    if (!model) {
        Engine::Log::Warning("GunPicture: the kit's gun model '{}' in '{}' is missing", kGunModel, kKitPlayer);
        return parts;
    }
    // A number without a shape gives null, and the parts then stay as the template has them.
    const Kit::GunShape* shape = Kit::GunShapes::Of(number);
    for (Engine::GameObject* child : model->Children()) {
        auto* renderer = child->GetComponent<Engine::MeshRenderer>();
        if (!renderer || IsHand(child->Name())) continue;
        Engine::Mat4 transform = LocalMatrix(child->GetTransform());
        if (const Kit::GunPartChange* change = shape ? shape->ChangeOf(child->Name()) : nullptr) {
            // A length of zero or less means this gun lacks the part, so it is dropped instead of
            // reshaped.
            if (change->length <= 0) continue;
            transform = Kit::GunShapes::Reshape(transform, renderer->Shape, *change);
        }
        parts.push_back({renderer->Shape, transform, renderer->Color});
    }
    return parts;
}

std::shared_ptr<Engine::Sprite> GunPicture::Sprite(int number) {
    // Holds the sprites for the rest of the run; guns with the same number share one.
    static std::map<int, std::shared_ptr<Engine::Sprite>> made;
    auto& sprite = made[number];
    if (sprite) return sprite;
    // Rolled a little towards the viewer, so the top catches the light apart from the side.
    const Engine::Mat4 view = glm::rotate(Engine::Mat4(1.0f), glm::radians(-25.0f), Engine::Vec3(0, 0, 1));
    std::vector<FlatRasteriser::Part> parts = Model(number);
    // The view is multiplied on the left so that it turns the gun as a whole, after each part has
    // been placed in the model.
    for (auto& part : parts) part.Transform = view * part.Transform;
    FlatRasteriser rasteriser(kWidth, kHeight);
    rasteriser.Draw(parts);
    auto texture = std::make_shared<Engine::Texture2D>(kWidth, kHeight, rasteriser.Pixels());
    sprite = Engine::Sprite::Create(texture, Engine::Rect{0, 0, kWidth, kHeight});
    sprite->SetName("Gun" + std::to_string(number));
    return sprite;
}

std::shared_ptr<Engine::Sprite> GunPicture::PictureOf(Keelwork::GameStructure::Characters::ObjectModel::Character& gun) {
    if (!gun.Sprite()) gun.SetSprite(Sprite(gun.Number()));
    return gun.Sprite();
}

void GunPicture::RegisterForGuns() {
    using Keelwork::GameStructure::GameManager;
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsInitialised()) return;
    for (const auto& gun : manager->Characters().Items())
        if (gun) PictureOf(*gun);
}

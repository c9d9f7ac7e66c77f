#include "shell/gun_selection/gun_picture.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/assets.h"
#include "structure/characters/object_model/character.h"
#include "structure/game_manager/game_manager.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <limits>
#include <map>
#include <string_view>

namespace {

constexpr std::string_view kKitPlayer = "Kit/Player";
constexpr std::string_view kGunModel = "Rifle Model";

// How one gun differs from the kit's rifle: a part is left out, or its
// length (along the barrel) scaled from its rear end and moved.
struct PartChange {
    std::string_view part;
    float length = 1;  // 0 leaves the part out
    float moveZ = 0;
    float thickness = 1;
};

const std::array<std::vector<PartChange>, GunPicture::kGunCount> kChanges{{
    // 1 pistol: a short slide over the grip.
    {{"Stock", 0}, {"Handguard", 0}, {"Magazine", 0}, {"Sight", 0}, {"Receiver", 0.55f, 0.04f}, {"Barrel", 0.35f, -0.12f},
     {"Front Sight", 1, -0.26f}, {"Grip", 1.3f, 0, 1.2f}},
    // 2 shotgun: a long barrel with a pump under it, a long wooden stock.
    {{"Magazine", 0}, {"Barrel", 1.45f, 0.02f, 1.8f}, {"Handguard", 0.8f, 0.24f, 1.1f}, {"Stock", 1.35f, -0.06f},
     {"Front Sight", 1, 0.12f}},
    // 3 submachine gun: short, with a long magazine.
    {{"Stock", 0.55f, 0.07f}, {"Barrel", 0.6f, -0.05f}, {"Handguard", 0.5f, -0.03f}, {"Magazine", 1.5f, 0, 0.9f},
     {"Front Sight", 1, -0.14f}},
    // 4 assault rifle: the kit's rifle as it is.
    {},
    // 5 sniper rifle: a long barrel and a scope.
    {{"Barrel", 1.9f, 0.02f}, {"Front Sight", 0}, {"Magazine", 0.7f}, {"Sight", 2.6f, -0.02f, 2.2f},
     {"Stock", 1.25f, -0.04f}},
}};

// "Right Hand", "Left Forearm"… but not the "Handguard".
bool IsHand(std::string_view name) { return name.ends_with(" Hand") || name.ends_with(" Forearm"); }

Engine::Mat4 LocalMatrix(const Engine::Transform& t) {
    return glm::translate(Engine::Mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
           glm::scale(Engine::Mat4(1.0f), t.LocalScale());
}

// Scales the part along z from its rear end (and across by `thickness`), then moves it.
Engine::Mat4 Changed(const Engine::Mat4& m, Engine::PrimitiveShape shape, const PartChange& change) {
    float rear = std::numeric_limits<float>::max();
    Engine::Vec3 centre(0);
    const auto& vertices = Engine::Mesh::SharedPrimitive(shape).Vertices();
    for (const Engine::Vec3& v : vertices) {
        const Engine::Vec3 p(m * Engine::Vec4(v, 1));
        rear = std::min(rear, p.z);
        centre += p;
    }
    centre /= static_cast<float>(std::max<std::size_t>(1, vertices.size()));
    const Engine::Vec3 pivot(0, centre.y, rear);
    return glm::translate(Engine::Mat4(1.0f), pivot + Engine::Vec3(0, 0, change.moveZ)) *
           glm::scale(Engine::Mat4(1.0f), {change.thickness, change.thickness, change.length}) *
           glm::translate(Engine::Mat4(1.0f), -pivot) * m;
}

const PartChange* ChangeOf(int number, std::string_view part) {
    if (number < 1 || number > GunPicture::kGunCount) return nullptr;
    for (const PartChange& change : kChanges[static_cast<std::size_t>(number - 1)])
        if (change.part == part) return &change;
    return nullptr;
}

}  // namespace

std::vector<FlatRasteriser::Part> GunPicture::Model(int number) {
    std::vector<FlatRasteriser::Part> parts;
    Engine::GameObject* player = Engine::LoadTemplate(kKitPlayer);
    Engine::GameObject* model =
        player ? Keelwork::GameObjects::GameObjectHelper::GetChildNamedGameObject(player, std::string(kGunModel), true)
               : nullptr;
    if (!model) {
        Engine::Log::Warning("GunPicture: the kit's gun model '{}' in '{}' is missing", kGunModel, kKitPlayer);
        return parts;
    }
    for (Engine::GameObject* child : model->Children()) {
        auto* renderer = child->GetComponent<Engine::MeshRenderer>();
        if (!renderer || IsHand(child->Name())) continue;
        Engine::Mat4 transform = LocalMatrix(child->GetTransform());
        if (const PartChange* change = ChangeOf(number, child->Name())) {
            if (change->length <= 0) continue;
            transform = Changed(transform, renderer->Shape, *change);
        }
        parts.push_back({renderer->Shape, transform, renderer->Color});
    }
    return parts;
}

std::shared_ptr<Engine::Sprite> GunPicture::Sprite(int number) {
    static std::map<int, std::shared_ptr<Engine::Sprite>> made;
    auto& sprite = made[number];
    if (sprite) return sprite;
    // Rolled a little towards the viewer, so the top catches the light apart from the side.
    const Engine::Mat4 view = glm::rotate(Engine::Mat4(1.0f), glm::radians(-25.0f), Engine::Vec3(0, 0, 1));
    std::vector<FlatRasteriser::Part> parts = Model(number);
    for (auto& part : parts) part.Transform = view * part.Transform;
    FlatRasteriser rasteriser(kWidth, kHeight);
    rasteriser.Draw(parts);
    auto texture = std::make_shared<Engine::Texture2D>(kWidth, kHeight, rasteriser.Pixels());
    sprite = Engine::Sprite::Create(texture, Engine::Rect{0, 0, kWidth, kHeight});
    sprite->SetName("Gun" + std::to_string(number));
    return sprite;
}

void GunPicture::RegisterForGuns() {
    using Keelwork::GameStructure::GameManager;
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsInitialised()) return;
    for (const auto& gun : manager->Characters().Items())
        if (gun && !gun->Sprite()) gun->SetSprite(Sprite(gun->Number()));
}

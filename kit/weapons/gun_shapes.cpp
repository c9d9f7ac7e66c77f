// The guns' shapes, as changes to the kit's rifle model.

#include "platform/kit/kit_gun_shape.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace Kit {
namespace {

// The hands and forearms never show in a gun's picture; in the player's hands
// they move to hold the shorter guns.
constexpr GunPartChange kPistol[] = {
    // A short slide over the grip, held in both hands.
    {"Stock", 0}, {"Handguard", 0}, {"Magazine", 0}, {"Sight", 0}, {"Receiver", 0.55f, 0.04f},
    {"Barrel", 0.35f, -0.12f}, {"Front Sight", 1, -0.26f}, {"Grip", 1.3f, 0, 1.2f},
    {"Left Hand", 1, -0.3f}, {"Left Forearm", 1, -0.3f}};
constexpr GunPartChange kShotgun[] = {
    // A long barrel with a pump under it, a long wooden stock.
    {"Magazine", 0}, {"Barrel", 1.45f, 0.02f, 1.8f}, {"Handguard", 0.8f, 0.24f, 1.1f}, {"Stock", 1.35f, -0.06f},
    {"Front Sight", 1, 0.12f}, {"Left Hand", 1, 0.1f}, {"Left Forearm", 1, 0.1f}};
constexpr GunPartChange kSubmachineGun[] = {
    // Short, with a long magazine.
    {"Stock", 0.55f, 0.07f}, {"Barrel", 0.6f, -0.05f}, {"Handguard", 0.5f, -0.03f}, {"Magazine", 1.5f, 0, 0.9f},
    {"Front Sight", 1, -0.14f}, {"Left Hand", 1, -0.1f}, {"Left Forearm", 1, -0.1f}};
constexpr GunPartChange kSniperRifle[] = {
    // A long barrel and a scope.
    {"Barrel", 1.9f, 0.02f}, {"Front Sight", 0}, {"Magazine", 0.7f}, {"Sight", 2.6f, -0.02f, 2.2f},
    {"Stock", 1.25f, -0.04f}};

const std::array<GunShape, GunShapes::kCount> kShapes{{
    {1, "Pistol", kPistol, {-0.03f, 0.02f, 0.12f}, "Sounds/Gunshot_Pistol"},
    {2, "Shotgun", kShotgun, {}, "Sounds/Gunshot_Shotgun"},
    {3, "SubmachineGun", kSubmachineGun, {-0.02f, 0.01f, 0.08f}, "Sounds/Gunshot_Submachine"},
    {4, "AssaultRifle", {}, {}, "Sounds/Gunshot_Rifle"},  // the kit's rifle as it is
    {5, "SniperRifle", kSniperRifle, {}, "Sounds/Gunshot_Sniper"},
}};

}  // namespace

const GunPartChange* GunShape::ChangeOf(std::string_view part) const {
    auto found = std::find_if(changes.begin(), changes.end(), [part](const GunPartChange& c) { return c.part == part; });
    return found == changes.end() ? nullptr : &*found;
}

const GunShape* GunShapes::Of(int number) {
    if (number < 1 || number > kCount) return nullptr;
    return &kShapes[static_cast<std::size_t>(number - 1)];
}

Engine::Mat4 GunShapes::Reshape(const Engine::Mat4& local, Engine::PrimitiveShape shape, const GunPartChange& change) {
    float rear = std::numeric_limits<float>::max();
    Engine::Vec3 centre(0);
    const auto& vertices = Engine::Mesh::SharedPrimitive(shape).Vertices();
    for (const Engine::Vec3& v : vertices) {
        const Engine::Vec3 p(local * Engine::Vec4(v, 1));
        rear = std::min(rear, p.z);
        centre += p;
    }
    centre /= static_cast<float>(std::max<std::size_t>(1, vertices.size()));
    const Engine::Vec3 pivot(0, centre.y, rear);
    return glm::translate(Engine::Mat4(1.0f), pivot + Engine::Vec3(0, 0, change.moveZ)) *
           glm::scale(Engine::Mat4(1.0f), {change.thickness, change.thickness, change.length}) *
           glm::translate(Engine::Mat4(1.0f), -pivot) * local;
}

Engine::Mat4 GunShapes::LocalMatrix(const Engine::Vec3& position, const Engine::Quat& rotation,
                                    const Engine::Vec3& scale) {
    return glm::translate(Engine::Mat4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(Engine::Mat4(1.0f), scale);
}

}  // namespace Kit

// The gun in the player's hands takes the shape of the gun the game gives
// it: its parts shown, hidden and resized, the flash at its muzzle, its shot,
// and the shape kept across a change of weapon.

#include "platform/engine.h"
#include "platform/kit/kit_gun_shape.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace Engine;
using Kit::KitWeapon;

namespace {

// The fixture copies the player template into a fresh world, picks out the weapon numbered 1 and
// the holder of all weapons, and runs one frame. The tests then change the shape through
// SetGunShape, or by writing gunShape and drawing the gun with SelectWeapon. They read the outcome
// from the model's child objects, the flash's transform and the shot sound. Sizes and places are
// compared with values measured on the same copy, so each baseline has to be read before the first
// shape is put on.
constexpr float kFrame = 1.0f / 60;

class GunShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* original = LoadTemplate("Kit/Player");
        ASSERT_NE(original, nullptr);
        // The tests work on a copy, so resizing and hiding parts does not touch the loaded
        // template.
        GameObject* body = Instantiate(*original, {0, 0.02f, 0}, Quat(1, 0, 0, 0));
        body->SetActive(true);
        // The search takes in inactive children, so the rifle is found whether or not it is the
        // weapon in hand.
        for (KitWeapon* each : body->GetComponentsInChildren<KitWeapon>(true))
            if (each->weaponNumber == 1) rifle = each;
        weapons = body->GetComponentInChildren<Kit::KitWeapons>(true);
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // these pointers without checking them again.
        ASSERT_TRUE(rifle && rifle->model && rifle->muzzleFlash && weapons);
        world.Step(kFrame);
    }

    // Looks at direct children only and gives null for an unknown name. Callers use the result
    // unchecked, so the names they pass must exist in the model.
    GameObject* Part(const std::string& name) const {
        for (GameObject* part : rifle->model->Children())
            if (part->Name() == name) return part;
        return nullptr;
    }
    // The gun's parts that show, hands and forearms left out.
    std::set<std::string> GunParts() const {
        std::set<std::string> shown;
        // The endings are matched, not the whole names: "Handguard" contains "Hand" but does not
        // end with it, so it stays in the set.
        for (GameObject* part : rifle->model->Children())
            if (part->ActiveSelf() && !part->Name().ends_with("Hand") && !part->Name().ends_with("Forearm"))
                shown.insert(part->Name());
        return shown;
    }
    // The front end of the barrel in the weapon's space.
    float MuzzleZ() const {
        const Transform& barrel = Part("Barrel")->GetTransform();
        const Transform& model = rifle->model->GetTransform();
        // The barrel lies along its own y axis and reaches one full y scale from its centre, so a
        // scale of 0.2 puts the front 0.2 ahead. The next line carries that point through the
        // model's scale, rotation and position, in that order.
        const Vec3 front = barrel.LocalPosition() + barrel.LocalRotation() * Vec3(0, barrel.LocalScale().y, 0);
        return (model.LocalPosition() + model.LocalRotation() * (model.LocalScale() * front)).z;
    }

    World world;
    KitWeapon* rifle = nullptr;
    Kit::KitWeapons* weapons = nullptr;
};

TEST_F(GunShapeTest, EachGunInHandHasItsOwnPartsAndItsFlashAtItsMuzzle) {
    const std::set<std::string> all{"Receiver", "Barrel", "Handguard", "Stock", "Grip", "Magazine", "Sight",
                                    "Front Sight"};
    // The gap between flash and barrel end on the model as built. Each shape must keep it, however
    // long its barrel is.
    const float flashAhead = rifle->muzzleFlash->GetTransform().LocalPosition().z - MuzzleZ();
    struct Case {
        int gun;
        const char* name;
        std::set<std::string> parts;
        float barrel;  // the barrel's length against the rifle's
        const char* shot;
    } cases[] = {
        {1, "Pistol", {"Receiver", "Barrel", "Grip", "Front Sight"}, 0.35f, "Sounds/Gunshot_Pistol"},
        {2, "Shotgun", {"Receiver", "Barrel", "Handguard", "Stock", "Grip", "Sight", "Front Sight"}, 1.45f,
         "Sounds/Gunshot_Shotgun"},
        {3, "SubmachineGun", all, 0.6f, "Sounds/Gunshot_Submachine"},
        {4, "AssaultRifle", all, 1, "Sounds/Gunshot_Rifle"},
        {5, "SniperRifle", {"Receiver", "Barrel", "Handguard", "Stock", "Grip", "Magazine", "Sight"}, 1.9f,
         "Sounds/Gunshot_Sniper"},
    };
    // Measured once, before the loop, because the factors apply to the built length and not to the
    // previous gun's. The shotgun after the pistol must come to 1.45 times this value, not 0.35 ×
    // 1.45.
    const float rifleBarrel = Part("Barrel")->GetTransform().LocalScale().y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rifle->SetGunShape(c.gun);
        ASSERT_NE(rifle->WornGunShape(), nullptr);
        EXPECT_EQ(rifle->WornGunShape()->name, c.name);
        EXPECT_EQ(GunParts(), c.parts);
        EXPECT_NEAR(Part("Barrel")->GetTransform().LocalScale().y, rifleBarrel * c.barrel, 1e-5f);
        EXPECT_NEAR(rifle->muzzleFlash->GetTransform().LocalPosition().z - MuzzleZ(), flashAhead, 1e-4f);
        EXPECT_EQ(rifle->shotSound.Path(), c.shot);
        EXPECT_TRUE(rifle->shotSound) << "the recipe loads";
    }
}

TEST_F(GunShapeTest, TheModelAsBuiltComesBackAndAnUnknownShapeLeavesIt) {
    // Position and scale of each child, stored by index. The comparison below relies on the model
    // keeping its children in the same order.
    std::vector<std::pair<Vec3, Vec3>> built;
    for (GameObject* part : rifle->model->Children())
        built.emplace_back(part->GetTransform().LocalPosition(), part->GetTransform().LocalScale());
    const Vec3 modelAt = rifle->model->GetTransform().LocalPosition();
    const Vec3 flashAt = rifle->muzzleFlash->GetTransform().LocalPosition();
    const std::string shot = rifle->shotSound.Path();

    rifle->SetGunShape(1);  // the pistol is held further out
    EXPECT_NE(rifle->model->GetTransform().LocalPosition(), modelAt);
    // Opened after the valid change, so only what the unknown number logs is captured.
    LogCapture log;
    rifle->SetGunShape(9);
    EXPECT_TRUE(log.HasWarning({"no gun shape 9"}));
    EXPECT_EQ(rifle->WornGunShape(), nullptr);
    EXPECT_EQ(rifle->gunShape, 0);
    // The pistol shows four of the eight parts, so this also proves that the four hidden ones are
    // shown again.
    EXPECT_EQ(GunParts().size(), 8u);
    for (std::size_t i = 0; i < built.size(); ++i) {
        const Transform& part = rifle->model->Children()[i]->GetTransform();
        // Compared exactly: scaling a part back by division could leave a rounding error, and
        // repeated changes would let it grow.
        EXPECT_EQ(part.LocalPosition(), built[i].first) << rifle->model->Children()[i]->Name();
        EXPECT_EQ(part.LocalScale(), built[i].second);
    }
    EXPECT_EQ(rifle->model->GetTransform().LocalPosition(), modelAt);
    EXPECT_EQ(rifle->muzzleFlash->GetTransform().LocalPosition(), flashAt);
    EXPECT_EQ(rifle->shotSound.Path(), shot);
}

TEST_F(GunShapeTest, AShapeGivenWhileAnotherWeaponIsOutIsWornWhenTheGunIsDrawn) {
    ASSERT_TRUE(weapons->SelectWeapon(2, true));
    // Writing the field does nothing by itself. The shape is put on when SelectWeapon brings the
    // gun out.
    rifle->gunShape = 2;  // as a scene or a script would set it
    EXPECT_EQ(rifle->WornGunShape(), nullptr) << "not walked until needed";
    ASSERT_TRUE(weapons->SelectWeapon(1, true));
    ASSERT_NE(rifle->WornGunShape(), nullptr);
    EXPECT_EQ(rifle->WornGunShape()->name, "Shotgun");
    EXPECT_EQ(GunParts().count("Magazine"), 0u);

    // A shot kicks the model back; the next shape is worn from where it rests.
    const Vec3 rest = rifle->model->GetTransform().LocalPosition();
    // No frame runs between the shot and the next shape, so the model is still kicked back when
    // SetGunShape is called. If the kicked position were taken as the resting one, the recoil
    // would stay in the pose for good.
    rifle->Trigger(true, true);
    EXPECT_NE(rifle->model->GetTransform().LocalPosition(), rest);
    rifle->SetGunShape(4);
    EXPECT_EQ(rifle->model->GetTransform().LocalPosition(), rest);
}

}  // namespace

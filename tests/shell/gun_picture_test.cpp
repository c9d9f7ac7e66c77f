// The guns' pictures, rendered from the kit's gun model in software: each
// gun its own shape, drawn flat lit on a clear ground, given to the guns
// that have no picture file.

#include "shell/gun_selection/flat_rasteriser.h"
#include "shell/gun_selection/gun_picture.h"

#include "platform/engine.h"
#include "platform/kit/kit_gun_shape.h"
#include "platform/kit/kit_weapon.h"
#include "platform/ui.h"
#include "platform/ui/assets.h"
#include "shell/scene_flow/gun_hud.h"
#include "shell/scene_flow/selected_gun_icon.h"
#include "structure/characters/object_model/character.h"

#include "../structure/item_fixture.h"
#include "shell_fixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

using Part = FlatRasteriser::Part;
using Mode = Keelwork::GameStructure::GameManager::GameItemSetupMode;

// Pixels lie row by row, four bytes each: in a picture 64 wide, (20, 16) starts at byte (16 * 64 +
// 20) * 4 = 4176. Bytes 0 and 255 become exactly 0 and 1, so tests may compare those without a
// tolerance. The caller keeps x and y inside the picture.
Engine::Color PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::size_t at = static_cast<std::size_t>((y * width + x) * 4);
    return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

// The size is applied before the move, so it does not stretch the position. The cube has edges of
// length 1 around its centre, which makes size the full length of each edge.
Part Box(Engine::Vec3 position, Engine::Vec3 size, Engine::Color colour) {
    return {Engine::PrimitiveShape::Cube,
            glm::scale(glm::translate(Engine::Mat4(1.0f), position), size), colour};
}

TEST(FlatRasteriserTest, TheNearerPartHidesTheFartherAndTheGroundStaysClear) {
    FlatRasteriser rasteriser(64, 32);
    // Seen from +x: the red box is nearer, over the left half of the blue one.
    rasteriser.Draw({Box({0, 0, 0}, {1, 1, 2}, {0, 0, 1, 1}), Box({1, 0, -0.5f}, {1, 1, 1}, {1, 0, 0, 1})});
    const auto pixels = rasteriser.Pixels();
    // The blue box spans z from -1 to 1 and the red one from -1 to 0. Lower z lies to the left in
    // this view, so column 20 falls on red over blue and column 44 on blue alone.
    const Engine::Color left = PixelAt(pixels, 64, 20, 16), right = PixelAt(pixels, 64, 44, 16);
    // Lighting darkens a face by its direction, so the lit channel is only required to be clearly
    // present, while the other channel must be exactly 0.
    EXPECT_GT(left.r, 0.2f);
    EXPECT_EQ(left.b, 0);
    EXPECT_GT(right.b, 0.2f);
    EXPECT_EQ(right.r, 0);
    EXPECT_EQ(PixelAt(pixels, 64, 0, 0).a, 0) << "the margin is left clear";
    EXPECT_EQ(PixelAt(pixels, 64, 20, 16).a, 1);
}

class GunPictureTest : public ShellFixture {};

TEST_F(GunPictureTest, EachGunIsTheKitsModelInItsOwnShape) {
    const auto rifle = GunPicture::Model(4);
    ASSERT_EQ(rifle.size(), 8u) << "the kit's gun without its hands";
    EXPECT_LT(GunPicture::Model(1).size(), rifle.size()) << "the pistol has no stock";
    // A set keeps equal pictures once, so its final size is the number of guns that really look
    // different.
    std::set<std::vector<std::uint8_t>> pictures;
    for (int gun = 1; gun <= GunPicture::kGunCount; ++gun) {
        auto sprite = GunPicture::Sprite(gun);
        ASSERT_TRUE(sprite);
        // The second call has to hand back the same sprite, not a new one with equal pixels.
        EXPECT_EQ(sprite, GunPicture::Sprite(gun)) << "made once";
        const auto& pixels = sprite->Texture()->Pixels();
        EXPECT_EQ(PixelAt(pixels, GunPicture::kWidth, 0, 0).a, 0);
        std::size_t opaque = 0;
        // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4. Each
        // comparison adds 1 when the pixel is fully opaque.
        for (std::size_t i = 3; i < pixels.size(); i += 4) opaque += pixels[i] == 255;
        // The size divided by 4 is the number of pixels, and a twentieth of that is the 5 percent
        // that has to be covered.
        EXPECT_GT(opaque, pixels.size() / 4 / 20) << "gun " << gun << " covers a good part of its picture";
        pictures.insert(pixels);
    }
    EXPECT_EQ(pictures.size(), 5u) << "no two guns look alike";
}

// One table shapes both, so the gun on the gun screen is the gun in the hands.
TEST_F(GunPictureTest, ThePictureShowsTheGunAsThePlayerHoldsIt) {
    Engine::GameObject* original = Engine::LoadTemplate("Kit/Player");
    ASSERT_NE(original, nullptr);
    // The shapes are applied to a copy, so the loaded template stays as it was. The quaternion has
    // w first, so this one means no rotation.
    Engine::GameObject* body = Engine::Instantiate(*original, {0, 0, 0}, Engine::Quat(1, 0, 0, 0));
    Kit::KitWeapon* rifle = nullptr;
    // Weapons that are switched off are searched too, since the rifle need not be the one in hand.
    for (Kit::KitWeapon* each : body->GetComponentsInChildren<Kit::KitWeapon>(true))
        if (each->weaponNumber == 1) rifle = each;
    ASSERT_TRUE(rifle && rifle->model);
    // These are the ends of two upright edges of the unit cube that face each other across its
    // diagonal, so a part's shift, height and slant all show in them.
    const Engine::Vec3 corners[] = {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}};
    for (int gun = 1; gun <= GunPicture::kGunCount; ++gun) {
        SCOPED_TRACE(gun);
        rifle->SetGunShape(gun);
        std::vector<Engine::Mat4> held;
        for (Engine::GameObject* part : rifle->model->Children()) {
            const std::string& name = part->Name();
            // Hands and forearms are not in the pictured model, and a part that a gun does not use
            // is inactive in the hands. Both have to be left out for the two lists to line up.
            if (!part->ActiveSelf() || name.ends_with(" Hand") || name.ends_with(" Forearm")) continue;
            const Engine::Transform& t = part->GetTransform();
            // Only local values are used, so the comparison does not depend on where the body or
            // the weapon stands.
            held.push_back(Kit::GunShapes::LocalMatrix(t.LocalPosition(), t.LocalRotation(), t.LocalScale()));
        }
        const auto pictured = GunPicture::Model(gun);
        // This has to stop the test on a mismatch, because the loop below indexes the pictured
        // parts by the held count. The parts are also compared in order, so both lists must follow
        // the same one.
        ASSERT_EQ(held.size(), pictured.size());
        // A tilted part stretched unevenly keeps its shear only in the picture: in
        // the hands each corner stays within a tenth of its length.
        for (std::size_t i = 0; i < held.size(); ++i) {
            const Engine::Mat4& m = pictured[i].Transform;
            // The first three columns are the part's scaled axes, so the longest is its length.
            // The tolerance grows with it: a part 0.6 long may be off by less than 0.06 at a
            // corner.
            const float length = std::max({glm::length(Engine::Vec3(m[0])), glm::length(Engine::Vec3(m[1])),
                                           glm::length(Engine::Vec3(m[2]))});
            for (const Engine::Vec3& corner : corners)
                EXPECT_LT(glm::distance(Engine::Vec3(held[i] * Engine::Vec4(corner, 1)),
                                        Engine::Vec3(m * Engine::Vec4(corner, 1))),
                          0.1f * length)
                    << "part " << i;
        }
    }
}

TEST_F(GunPictureTest, GunsWithoutAPictureGetTheirRenderedOne) {
    Restart();
    manager = MakeManager([](GameManager& m) {
        m.CharacterSetupMode = Mode::Automatic;
        m.NumberOfAutoCreatedCharacters = 5;
    });
    GunPicture::RegisterForGuns();
    // A gun's number is also its picture's number, so gun 3 must have the very sprite that
    // Sprite(3) returns.
    for (const auto& gun : manager->Characters().Items()) EXPECT_EQ(gun->Sprite(), GunPicture::Sprite(gun->Number()));
}

// The level HUD's weapon box shows the picture of the gun the level carries.
TEST_F(GunPictureTest, TheLevelHudShowsThePictureOfTheGunInHand) {
    Restart();
    manager = MakeManager([](GameManager& m) {
        m.CharacterSetupMode = Mode::Automatic;
        m.NumberOfAutoCreatedCharacters = 5;
    });
    // selected is the gun chosen, owned lists the unlocked guns, and shown is the gun whose
    // picture is expected.
    struct Case {
        int selected;
        std::vector<int> owned;
        int shown;
    } cases[] = {
        {3, {1, 3}, 3},  // the chosen gun, owned
        {3, {1, 2}, 2},  // locked: the last owned gun before it
        {1, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // Every gun is set, to locked as well as unlocked, because the guns are shared by the
        // cases and would otherwise keep the last case's state.
        for (const auto& gun : manager->Characters().Items())
            gun->SetIsUnlocked(std::find(c.owned.begin(), c.owned.end(), gun->Number()) != c.owned.end());
        manager->Characters().SetSelected(c.selected);
        Engine::GameObject* icon = Engine::GameObject::Create("Icon");
        // The image and GunHud are added while the object is inactive, so both are there when
        // SelectedGunIcon starts.
        icon->SetActive(false);
        auto* image = icon->AddComponent<Engine::Image>();
        icon->AddComponent<GunHud>();
        icon->AddComponent<SelectedGunIcon>();
        icon->SetActive(true);
        Engine::World::Current().Step(0.02f);
        EXPECT_EQ(image->Sprite.Shared(), GunPicture::Sprite(c.shown));
    }
}

class GunPictureFileTest : public ItemFixture {};

TEST_F(GunPictureFileTest, AGunWithAPictureFileKeepsItAndAMissingKitModelIsReported) {
    // Only gun 1 gets a file, and it is written before the manager is made, so gun 2 stands for
    // the guns without one.
    WritePicture("Character/Character_1");
    LogCapture log;
    GameManager* manager = MakeManager([](GameManager& m) {
        m.CharacterSetupMode = Mode::Automatic;
        m.NumberOfAutoCreatedCharacters = 2;
    });
    GunPicture::RegisterForGuns();
    // A width of 1 tells the file's picture from a rendered one, which is GunPicture::kWidth wide.
    EXPECT_EQ(manager->Characters().GetItem(1)->Sprite()->Texture()->Width(), 1) << "the file's picture";
    // Gun 2 still gets a sprite although no model can be loaded here, so code that draws it has
    // something to use.
    EXPECT_TRUE(manager->Characters().GetItem(2)->Sprite());
    EXPECT_TRUE(GunPicture::Model(3).empty());
    EXPECT_TRUE(log.HasWarning({"Rifle Model", "Kit/Player"}));
}

}  // namespace

// The firing range played in-process: crouching under the beam and the HUD.

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/kit/kit_hud.h"
#include "platform/kit/kit_mouse_look.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_target_dummy.h"
#include "platform/kit/kit_walker.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "platform/kit/kit_world_recenter.h"
#include "platform/cursor.h"
#include "platform/physics.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

namespace {

// Plays the loaded range scene through fed keys and mouse buttons, stepping it a sixtieth of a
// second at a time. A typical test places the player with Teleport, aims with SetView, presses a
// key, runs some frames and reads the result from the player's components. An input stays down
// until its release is fed, so the frames between the two set how long it is held. The pointers
// taken in SetUp belong to the scene as first loaded and must not be used once the range has
// started over.
constexpr float kFrame = 1.0f / 60;

class RangeSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SceneManager::LoadScene("Range"));
        // The loaded scene gets a frame to start before its player is looked up.
        world.Step(kFrame);
        player = Kit::KitPlayer::Current();
        ASSERT_TRUE(player);
        walker = player->GetComponent<Kit::KitWalker>();
        look = player->GetComponentInChildren<Kit::KitMouseLook>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    World world;
    Kit::KitPlayer* player = nullptr;
    Kit::KitWalker* walker = nullptr;
    Kit::KitMouseLook* look = nullptr;
};

TEST_F(RangeSceneTest, ReleasingCrouchUnderTheBeamKeepsThePlayerDownUntilClear) {
    // The beam's underside is 1.2 m up, across x -6.6 .. -3.4 at z -4.
    walker->Teleport({-5, 0.02f, -6});
    Input::FeedKeyEvent(KeyCode::LeftControl, true);
    Frames(2);
    ASSERT_TRUE(walker->Crouching());
    Input::FeedKeyEvent(KeyCode::W, true);
    Frames(55);  // 2 m/s for about a metre and a half: under the beam
    Input::FeedKeyEvent(KeyCode::W, false);
    Input::FeedKeyEvent(KeyCode::LeftControl, false);
    // Crouch has been let go, and these frames give the walker the chance to stand up if nothing
    // stops it.
    Frames(10);
    // The crouch check means something only under the beam, so the test ends here if the walk
    // stopped short or went too far.
    ASSERT_NEAR(player->GetTransform().Position().z, -4, 0.4f);
    EXPECT_TRUE(walker->Crouching()) << "stood up into the beam";

    Input::FeedKeyEvent(KeyCode::W, true);
    Frames(60);
    Input::FeedKeyEvent(KeyCode::W, false);
    Frames(2);
    EXPECT_GT(player->GetTransform().Position().z, -3.2f);
    EXPECT_FALSE(walker->Crouching()) << "still down in the open";
}

TEST_F(RangeSceneTest, WalkingBobsTheViewAndStandingStillSettlesIt) {
    // The camera bobs the view, on the rig's child.
    Transform& view = Camera::Main()->GetTransform();
    Quat level = view.LocalRotation();
    Input::FeedKeyEvent(KeyCode::W, true);
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        // The bob swings to and fro, so a single sample could catch it near zero. The peak over 40
        // frames is taken instead.
        largest = std::max(largest, walker->BobAngles().x);
    }
    Input::FeedKeyEvent(KeyCode::W, false);
    EXPECT_GT(largest, 0.3f);
    EXPECT_GT(glm::angle(view.LocalRotation() * glm::inverse(level)), 0.0f);
    Frames(60);
    EXPECT_NEAR(glm::length(walker->BobAngles()), 0, 0.01f);
}

TEST_F(RangeSceneTest, AShotFlashesKicksTheViewAndMarksTheWallItStruck) {
    look->SetView(180, 0);  // the south wall, 4 m behind
    GameObject* flash = GameObject::Find("Muzzle Flash", true);
    ASSERT_TRUE(flash);
    Input::FeedMouseButton(0, true);
    Frames(1);
    Input::FeedMouseButton(0, false);
    EXPECT_TRUE(flash->ActiveSelf());
    EXPECT_GT(look->ViewPitch(), 0.5f);
    const Kit::ShotHit& hit = player->Weapons()->CurrentWeapon()->LastHit();
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.object->Name(), "South");
    // The wall takes no damage, so the shot counts as a hit without having hurt anything.
    EXPECT_FALSE(hit.damaged);
    GameObject* mark = nullptr;
    for (GameObject* candidate : GameObject::FindGameObjectsWithTag("Untagged"))
        if (candidate->Name() == "Impact Mark" && candidate->ActiveSelf()) mark = candidate;
    ASSERT_TRUE(mark);
    // The mark has to lie within a centimetre of the point the weapon reported.
    EXPECT_NEAR(glm::distance(mark->GetTransform().Position(), hit.point), 0, 0.01f);
    Frames(30);
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_NEAR(look->ViewPitch(), 0, 0.05f);  // the recoil recovered
}

TEST_F(RangeSceneTest, TheCrosshairWidensWithEachShotAndSettlesBack) {
    auto* hud = player->GetComponent<Kit::KitHud>();
    look->SetView(0, -20);
    float rested = hud->CrosshairGap();
    Input::FeedMouseButton(0, true);
    Frames(20);  // an automatic burst
    // Read while the button is still down, since the gap begins to close once the firing ends.
    float firing = hud->CrosshairGap();
    Input::FeedMouseButton(0, false);
    Frames(60);
    EXPECT_GT(firing, rested + 10);
    EXPECT_NEAR(hud->CrosshairGap(), rested, 0.01f);
    // The HUD drew its crosshair, health bar and ammunition this frame.
    EXPECT_GE(GUI::DrawList().size(), 8u);
}

TEST_F(RangeSceneTest, TheHealthSpotHealsAHurtPlayerOnceThenRefills) {
    // Leaves 30 of 100, enough room for the full 40 to show without reaching the top.
    player->ApplyDamage(70, {0, 0, 1});
    walker->Teleport({7, 0.02f, -10});
    look->SetView(0, 0);
    Input::FeedKeyEvent(KeyCode::W, true);
    Frames(40);
    Input::FeedKeyEvent(KeyCode::W, false);
    Frames(2);
    EXPECT_FLOAT_EQ(player->hitPoints, 70);  // 30 left, 40 back
    player->ApplyDamage(10, {});
    // A spot that still worked would lift the 60 again during this half second.
    Frames(30);
    EXPECT_FLOAT_EQ(player->hitPoints, 60);  // empty until it refills
}

}  // namespace

namespace {

// An NPC stand-in that counts how often the player used it.
class CommandCounter final : public Behaviour {
    ZS_COMPONENT(CommandCounter)
public:
    // The name has to be the one the player's use action calls; nothing else ties this class to
    // the kit.
    void Operations(OperationList& list) override { list.Add("CommandNPC", OperationList::Plain([this] { ++commands; })); }
    int commands = 0;
};

TEST_F(RangeSceneTest, DyingInTheRangeFadesOutAndStartsItOver) {
    player->ApplyDamage(250, {0, 0, 1});
    EXPECT_TRUE(player->IsDead());
    Frames(60);
    // Half faded after one second, which puts the full fade at about two.
    EXPECT_NEAR(player->FadeAmount(), 0.5f, 0.05f);
    EXPECT_FALSE(Cursor::Locked());
    // Brings the total to 135 frames, or 2.25 seconds, past the end of the fade. The player has to
    // be looked up afresh afterwards, because the old one went with the old scene.
    Frames(75);
    Kit::KitPlayer* fresh = Kit::KitPlayer::Current();
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->IsDead());
    EXPECT_FLOAT_EQ(fresh->hitPoints, 100);
}

TEST_F(RangeSceneTest, APlayerFarOutIsBroughtBackWithTheWorldAroundIt) {
    auto* recenter = player->GetComponent<Kit::KitWorldRecenter>();
    // Lowered so that the jump to x 60 is clearly past the limit.
    recenter->recenterDistance = 50;
    GameObject* dummy = GameObject::Find("Dummy1");
    Vec3 fromPlayer = dummy->GetTransform().Position() - player->GetTransform().Position();
    walker->Teleport({60, 0.02f, -8});
    // The jump moves the player 60 m along x and leaves z at -8, so the dummy's offset shrinks by
    // 60 in x. This relies on the scene starting the player at x 0, z -8.
    fromPlayer -= Vec3(60, 0, 0);
    Frames(1);
    Vec3 at = player->GetTransform().Position();
    EXPECT_NEAR(std::hypot(at.x, at.z), 0, 0.01f);
    // The offset must survive the shift: moving the player alone would bring it to the origin but
    // leave the dummy 60 m out of place.
    EXPECT_NEAR(glm::distance(dummy->GetTransform().Position() - at, fromPlayer), 0, 0.01f);
    EXPECT_GE(recenter->lastRecenterTime, 0);
}

TEST_F(RangeSceneTest, UsingAnNpcInViewCallsItsCommandByName) {
    GameObject* npc = GameObject::Create("Follower");
    npc->SetLayer(Layers::NPCs);
    // Placed 1.5 m ahead along +Z, the way the player faces at yaw 0, and at about eye level.
    npc->GetTransform().SetPosition(player->GetTransform().Position() + Vec3(0, 1.4f, 1.5f));
    npc->AddComponent<BoxCollider>();
    auto* counter = npc->AddComponent<CommandCounter>();
    look->SetView(0, 0);
    Frames(1);
    Input::FeedKeyEvent(KeyCode::F, true);
    // The press and the release each get a frame, so the second press further down is seen as a
    // new one.
    Frames(1);
    Input::FeedKeyEvent(KeyCode::F, false);
    Frames(1);
    EXPECT_EQ(counter->commands, 1);

    look->SetView(180, 0);  // turned away: nothing in view
    Input::FeedKeyEvent(KeyCode::F, true);
    Frames(1);
    Input::FeedKeyEvent(KeyCode::F, false);
    Frames(1);
    EXPECT_EQ(counter->commands, 1);
}

TEST_F(RangeSceneTest, ThePauseKeyFreesTheMouseAndPausesARangeWithoutALevel) {
    Frames(1);
    EXPECT_TRUE(Cursor::Locked());
    Input::FeedKeyEvent(KeyCode::Escape, true);
    Frames(1);
    Input::FeedKeyEvent(KeyCode::Escape, false);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    EXPECT_FALSE(Cursor::Locked());
    // Time stands still at this point, so the key has to be read even at a time scale of 0, or the
    // game could not be resumed.
    Input::FeedKeyEvent(KeyCode::Escape, true);
    Frames(1);
    Input::FeedKeyEvent(KeyCode::Escape, false);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(Cursor::Locked());
}

TEST_F(RangeSceneTest, TheKnifeIsDrawnWithTwoAndItsBlowLandsAfterTheSwing) {
    walker->Teleport({0, 0.02f, 7.8f});  // in front of the middle dummy, looking at its chest
    look->SetView(0, -20);
    Input::FeedKeyEvent(KeyCode::Alpha2, true);
    Frames(1);
    Input::FeedKeyEvent(KeyCode::Alpha2, false);
    // Fetched after the key has been handled; before that the current weapon would still be the
    // gun.
    Kit::KitWeapon* knife = player->Weapons()->CurrentWeapon();
    ASSERT_TRUE(knife && knife->melee);
    Frames(60);  // drawn
    auto* dummy = GameObject::Find("Dummy2")->GetComponent<Kit::KitTargetDummy>();
    Input::FeedMouseButton(0, true);
    Frames(1);
    Input::FeedMouseButton(0, false);
    EXPECT_TRUE(knife->meleeActive);
    // The swing has begun but the blow has not landed, so the dummy must still be whole.
    EXPECT_FLOAT_EQ(dummy->hitPoints, 100);
    // A third of a second covers the rest of the swing, including the moment the damage is dealt.
    Frames(20);
    EXPECT_FALSE(knife->meleeActive);
    EXPECT_LT(dummy->hitPoints, 100);
}

TEST_F(RangeSceneTest, LeaningStopsShortOfAWall) {
    // The east wall's inner face is at x = 12: stand 0.3 m from it, lean right.
    walker->Teleport({11.6f, 0.02f, 0});
    look->SetView(0, 0);
    Input::FeedKeyEvent(KeyCode::E, true);
    Frames(30);
    // Some lean must remain; a wall that blocked it entirely would pass the two limits below
    // without testing them.
    EXPECT_GT(walker->LeanAmount(), 0.1f);
    // The wall is 0.4 m away and the sphere takes up 0.2 m, which leaves 0.2 m to lean, plus a
    // centimetre of tolerance.
    EXPECT_LT(walker->LeanPosition(), 12 - 11.6f - 0.2f + 0.01f);  // the lean sphere's radius stays clear
    Vec3 view = walker->LeanObject()->Position();
    EXPECT_LT(view.x, 12 - 0.19f);
    Input::FeedKeyEvent(KeyCode::E, false);
    Frames(30);
    EXPECT_NEAR(walker->LeanAmount(), 0, 1e-4);
}

}  // namespace

// Placed after the unnamed namespace has closed; the class can still be named here because this is
// the same source file.
ZS_REGISTER_COMPONENT(CommandCounter);

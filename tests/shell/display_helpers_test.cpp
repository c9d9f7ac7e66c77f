// Screen placement, motion, destroyer, uv setters, colour conversions,
// particle helpers and text and layout fitters.

#include "shell/display/color_hsv.h"
#include "shell/display/components/gradient_background.h"
#include "shell/display/components/motion.h"
#include "shell/display/components/object_destroyer.h"
#include "shell/display/components/particle_helpers.h"
#include "shell/display/components/screen_placement.h"
#include "shell/display/components/text_fitters.h"
#include "shell/display/components/texture_coordinates.h"
#include "shell/display/position_helper.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace Keelwork::Display;
using namespace Keelwork::Display::Components;

namespace {

// gtest builds a new fixture for each test, so the World member is made before the test body and
// torn down after it. No main loop runs here: frames pass only when a test calls Run or steps a
// world itself.
class DisplayHelpersTest : public ::testing::Test {
protected:
    // The tag, position and rotation are set before the Camera is added, so the component joins an
    // object that is already in its final place. The angles are degrees: {90, 0, 0} pitches the
    // view straight down.
    Camera& MainCamera(const Vec3& position, const Vec3& euler = {0, 0, 0}) {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetRotation(Math::FromEuler(euler));
        return *object->AddComponent<Camera>();
    }
    // The time that passes is frames times dt. With the default of 0.05 s, Run(10) covers half a
    // second and Run(20) a full one; tests that wait for a moment count on this.
    void Run(int frames, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    World world;
};

// Channels are compared with a tolerance because a trip through hue, saturation and value rounds
// in floats. 0.001 is still finer than one step of an 8-bit channel, which is about 0.004.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

}  // namespace

TEST_F(DisplayHelpersTest, ScreenPointsLandOnPlanesAndAParallelRayGivesZero) {
    MainCamera({0, 10, 0}, {90, 0, 0});  // looking straight down
    const Vec3 centre{Screen::Width() / 2.0f, Screen::Height() / 2.0f, 0};
    // The centre ray leaves (0, 10, 0) along -y, so it meets height 0 at the origin. With the
    // height argument 4 the same ray stops at y = 4.
    const Vec3 onGround = PositionHelper::GetPositionOnXzPlane(centre);
    EXPECT_NEAR(onGround.x, 0, 1e-3f);
    EXPECT_NEAR(onGround.y, 0, 1e-3f);
    EXPECT_NEAR(onGround.z, 0, 1e-3f);
    EXPECT_NEAR(PositionHelper::GetPositionOnXzPlane(centre, 4).y, 4, 1e-3f);
    // The view ray runs along the XY plane's surface: no crossing, the zero vector.
    const Plane vertical(Math::Right, Vec3{0, 0, 0});
    // The plane's normal is at right angles to the ray, so their dot product is zero and no hit
    // distance exists. The result is compared exactly because it is a fixed fallback, not a
    // computed point.
    EXPECT_EQ(PositionHelper::GetPositionOnPlane(centre, vertical), Vec3(0, 0, 0));
    // The offset from the pivot is (1, 0, 0). A quarter turn about y makes it (0, 0, -1), and
    // adding the pivot back gives (1, 0, -1).
    const Vec3 turned = PositionHelper::RotatePointAroundPivot({2, 0, 0}, {1, 0, 0}, Vec3{0, 90, 0});
    EXPECT_NEAR(turned.x, 1, 1e-4f);
    EXPECT_NEAR(turned.z, -1, 1e-4f);
}

TEST_F(DisplayHelpersTest, AlignScreenBoundsPutsTheObjectOnTheChosenEdge) {
    Camera& camera = MainCamera({0, 0, -10});
    // This is the world position of the screen's top right corner at depth 0. Only its x is used
    // below, since a Right border decides x alone.
    const Vec3 topRight = camera.ScreenToWorldPoint({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0});
    GameObject* flag = GameObject::Create("flag");
    flag->GetTransform().SetPosition({5, 5, 3});
    auto* align = flag->AddComponent<AlignScreenBounds>();
    align->Border = AlignScreenBounds::BorderType::Right;
    // A negative offset from the right edge moves the object to the left, into the view.
    align->Offset = -0.5f;
    Run(1);
    EXPECT_NEAR(flag->GetTransform().Position().x, topRight.x - 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(flag->GetTransform().Position().y, 5);  // the other coordinates stay
    EXPECT_FLOAT_EQ(flag->GetTransform().Position().z, 3);
}

TEST_F(DisplayHelpersTest, FixedMovementWaitsForARunningLevelUnlessToldOtherwise) {
    GameObject* held = GameObject::Create("held");
    held->AddComponent<FixedMovement>();  // only while a level runs, and there is none
    GameObject* free = GameObject::Create("free");
    auto* movement = free->AddComponent<FixedMovement>();
    movement->OnlyWhenLevelRunning = false;
    movement->Speed = {0, 0, 2};
    // A yaw of 90 degrees turns the object's own z axis onto world x. Speed 2 for 10 frames of
    // 0.05 s is 2 * 0.5 = 1 unit, which has to appear in x and not in z.
    free->GetTransform().SetRotation(Math::FromEuler({0, 90, 0}));  // own axes: forward is +x
    Run(10);
    EXPECT_EQ(held->GetTransform().Position(), Vec3(0, 0, 0));
    EXPECT_NEAR(free->GetTransform().Position().x, 1, 1e-3f);
}

TEST_F(DisplayHelpersTest, MoveWithTransformKeepsItsFirstOffsetWithSmoothing) {
    GameObject* target = GameObject::Create("target");
    GameObject* follower = GameObject::Create("follower");
    follower->GetTransform().SetPosition({0, 2, 0});
    auto* follow = follower->AddComponent<MoveWithTransform>();
    follow->Target = target;
    follow->Smoothing = 1000;  // closes the whole gap each step
    // This frame lets the follower take its offset of (0, 2, 0) while the target is still at the
    // origin. Had the target moved first, the offset would be (-4, 2, 0) and the follower would
    // stay at x = 0.
    Run(1);
    target->GetTransform().SetPosition({4, 0, 0});
    Run(2);
    EXPECT_NEAR(follower->GetTransform().Position().x, 4, 1e-3f);
    EXPECT_NEAR(follower->GetTransform().Position().y, 2, 1e-3f);
}

TEST_F(DisplayHelpersTest, ObjectDestroyerTakesOnlyTheTaggedUnlessTheTagIsEmpty) {
    struct Case {
        std::string destroyTag, enteringTag;
        bool destroyed;
    };
    for (const Case& c : {Case{"Obstacle", "Untagged", false}, Case{"Obstacle", "Obstacle", true}, Case{"", "Untagged", true}}) {
        // Each case gets its own World, so the bin and rock of one case cannot meet those of the
        // next.
        World caseWorld;
        GameObject* bin = GameObject::Create("bin");
        auto* zone = bin->AddComponent<BoxCollider>();
        zone->IsTrigger = true;
        // Centred on the origin, the zone reaches from -1 to 1 on each axis.
        zone->Size = {2, 2, 2};
        bin->AddComponent<ObjectDestroyer>()->DestroyTag = c.destroyTag;
        GameObject* rock = GameObject::Create("rock");
        rock->SetTag(c.enteringTag);
        // The rock starts clear of the zone and moves 0.5 a step: its centre is at x = -1 after
        // four steps and at x = 1 after eight, so the loop is long enough to carry it right
        // through.
        rock->GetTransform().SetPosition({-3, 0, 0});
        rock->AddComponent<SphereCollider>();
        // Kinematic, so gravity and contacts do not move it and the Translate calls alone set its
        // path.
        rock->AddComponent<Rigidbody>()->SetIsKinematic(true);
        // The handle reads as null once the object is destroyed. The raw pointer would still look
        // valid, so it cannot be used to find out.
        Ref<GameObject> handle = rock;
        for (int i = 0; i < 8; ++i) {
            rock->GetTransform().Translate({0.5f, 0, 0});
            caseWorld.Step(0.02f);
            // Leaving here matters: the next turn of the loop would call Translate through a
            // pointer to a destroyed rock.
            if (!handle.Get()) break;
        }
        EXPECT_EQ(handle.Get() == nullptr, c.destroyed) << c.destroyTag << " / " << c.enteringTag;
    }
}

TEST_F(DisplayHelpersTest, QuadAndCubeTextureCoordinatesFollowTheirRectangles) {
    GameObject* quad = GameObject::Create("quad");
    quad->AddComponent<MeshRenderer>()->Shape = PrimitiveShape::Quad;
    // The rectangle is x, y, width, height, with y at the bottom edge. It spans 0.25 to 0.75
    // across and 0.5 to 0.75 up, so vertices 0 to 3 are bottom left, top right, bottom right and
    // top left.
    quad->AddComponent<SetQuadUvs>()->SetUVs({0.25f, 0.5f, 0.5f, 0.25f});
    const auto& quadUv = quad->GetComponent<MeshRenderer>()->GetMesh().Uv();
    EXPECT_EQ(quadUv[0], Vec2(0.25f, 0.5f));
    EXPECT_EQ(quadUv[1], Vec2(0.75f, 0.75f));
    EXPECT_EQ(quadUv[2], Vec2(0.75f, 0.5f));
    EXPECT_EQ(quadUv[3], Vec2(0.25f, 0.75f));

    GameObject* cube = GameObject::Create("cube");
    cube->SetActive(false);  // settings first, as a scene file makes them
    cube->AddComponent<MeshRenderer>()->Shape = PrimitiveShape::Cube;
    auto* cubeUvs = cube->AddComponent<SetCubeUvs>();
    cubeUvs->AllSameAsFront = true;
    // Unlike the quad's rectangle, this one has its y at the top edge and reaches downwards. The
    // top left corner is (0, 1) and the bottom right is (0 + 0.5, 1 - 0.5) = (0.5, 0.5), as
    // vertices 2 and 1 show below.
    cubeUvs->UvsFront = {0, 1, 0.5f, 0.5f};
    cube->SetActive(true);
    const Mesh& mesh = cube->GetComponent<MeshRenderer>()->GetMesh();
    EXPECT_EQ(mesh.Uv()[2], Vec2(0, 1));
    EXPECT_EQ(mesh.Uv()[1], Vec2(0.5f, 0.5f));
    EXPECT_EQ(mesh.Uv()[4], Vec2(0, 1));  // the top face took the front's rectangle
    // Vertex 2 is the front face's top-left corner seen from the front.
    EXPECT_GT(mesh.Vertices()[2].y, 0);
    EXPECT_GT(mesh.Vertices()[2].z, 0);
}

TEST(ColorHsvTest, ConvertsBothWaysAndBlendsTheShortWayRound) {
    // The set holds pure primaries, yellow with two equal largest channels, a mixed colour, and a
    // grey, which has no hue because its channels are equal. Green's alpha of 0.5 shows that alpha
    // survives the round trip.
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0.2f, 0.4f, 0.6f, 1}, {0.5f, 0.5f, 0.5f, 1}};
    for (const Color& colour : colours) ExpectColor(ColorHSV(colour).ToRGB(), colour);
    // Hue runs from 0 to 1 rather than in degrees, so green's 120 of 360 is one third.
    EXPECT_NEAR(ColorExtension::ToHSV({0, 1, 0, 1}).h, 1.0f / 3, 1e-4f);

    // 0.9 to 0.1 passes through red (hue 0), not cyan.
    const Color middle = ColorHelper::LerpHSV(ColorHSV(0.9f, 1, 1, 1), ColorHSV(0.1f, 1, 1, 1), 0.5f);
    // The short way from 0.9 to 0.1 is 0.2 forwards across the wrap at 1. Half of that gives 0.9 +
    // 0.1 = 1, the same hue as 0. A plain average would give 0.5.
    ExpectColor(middle, {1, 0, 0, 1});
    // Ends are the ends, whichever hue is larger, saturation and value included.
    const ColorHSV a(0.6f, 1, 1, 1), b(0.2f, 0.5f, 0.5f, 0.5f);
    // Here the first hue is the larger. A blend that swapped its ends to put the hues in order,
    // without also turning the fraction round, would return b at 0.
    ExpectColor(ColorHelper::LerpHSV(a, b, 0), a.ToRGB());
    ExpectColor(ColorHelper::LerpHSV(a, b, 1), b.ToRGB());
}

TEST_F(DisplayHelpersTest, GradientBackgroundNeedsACameraAndDrawsBehindIt) {
    {
        LogCapture log;
        // No frame is stepped before the check, so the error has to be logged while the component
        // is being added.
        GameObject::Create("no camera")->AddComponent<GradientBackground>();
        EXPECT_TRUE(log.HasError({"You must attach a GradientBackground script to the same gameobject as a Camera"}));
    }
    Camera& camera = MainCamera({0, 0, 0});
    camera.GetGameObject().AddComponent<GradientBackground>();
    // The gradient is already on the screen when this camera draws. Clearing colour as well as
    // depth would wipe it out.
    EXPECT_EQ(camera.ClearFlags, CameraClearFlags::DepthOnly);
    EXPECT_EQ(camera.CullingMask & (1 << 7), 0);  // the default gradient layer
    Camera* behind = GameObject::Find("Gradient Cam")->GetComponent<Camera>();
    // Cameras draw in rising order of depth, so one less puts the gradient camera first. The two
    // masks split the layers: bit 7 is off in the main camera and is the only bit on in this one.
    EXPECT_FLOAT_EQ(behind->Depth, camera.Depth - 1);
    EXPECT_EQ(behind->CullingMask, 1 << 7);
    const Mesh& plane = GameObject::Find("Gradient Plane")->GetComponent<MeshRenderer>()->DrawnMesh();
    EXPECT_NEAR(plane.Vertices()[0].y, 0.577f, 1e-3f);
    EXPECT_NEAR(plane.Vertices()[2].y, -0.577f, 1e-3f);
}

TEST_F(DisplayHelpersTest, ParticleEffectsRemoveThemselvesWhenDone) {
    GameObject* effect = GameObject::Create("effect");
    effect->SetActive(false);
    auto* system = effect->AddComponent<ParticleSystem>();
    // A looping system would never finish, so the effect would never be put away.
    system->Main.Loop = false;
    system->Main.Duration = 0.2f;
    // A particle emitted at the very end of the 0.2 s duration lives 0.3 s more, so the last one
    // is gone by about 0.5 s.
    system->Main.StartLifetime = 0.3f;
    // Deactivating keeps the object alive, which is what allows ActiveSelf to be read after the
    // effect has ended.
    effect->AddComponent<AutoDestructWhenParticleSystemFinished>()->OnlyDeactivate = true;
    effect->SetActive(true);
    system->Play();
    Run(8);  // 0.4 s: the particles still live
    EXPECT_TRUE(effect->ActiveSelf());
    // Twelve more frames bring the total to 20 * 0.05 = 1 s.
    Run(12);  // by the 1 s check they are gone
    EXPECT_FALSE(effect->ActiveSelf());

    GameObject* player = GameObject::Create("player");
    player->GetTransform().SetPosition({1, 2, 3});
    auto* particles = player->AddComponent<ParticlePlayer>();
    LogCapture log;
    particles->CreateParticleSystem();
    EXPECT_TRUE(log.HasWarning({"ParticlePlayer on 'player' has no particle template"}));
}

TEST_F(DisplayHelpersTest, TextFittersSizeTextsAndGridCells) {
    Screen::SetSize(1280, 1600);
    Screen::SetDpi(160);  // a screen 10 inches high
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* label = GameObject::Create("label");
    label->SetParent(canvas);
    label->SetActive(false);
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>()->FontSize = 20;
    auto* scaler = label->AddComponent<ScaleTextBasedOnScreenSize>();
    // The screen is 1600 / 160 = 10 inches high, so the size becomes 20 * 5 / 10 = 10. The limits
    // of 4 and 100 are far enough away not to decide the result.
    scaler->ReferenceSizeInInches = 5;  // half the screen: half the size
    scaler->MinSize = 4;
    scaler->MaxSize = 100;
    label->SetActive(true);
    Run(1);
    EXPECT_EQ(label->GetComponent<Text>()->FontSize, 10);

    GameObject* grid = GameObject::Create("grid");
    grid->SetParent(canvas);
    grid->SetActive(false);
    grid->AddComponent<RectTransform>()->SetSizeDelta({310, 100});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->Spacing = {10, 10};
    layout->ConstraintCount = 3;
    grid->AddComponent<GridlayoutSizeWidthToFill>();
    grid->SetActive(true);
    Run(1);
    // The 40 is four spacings of 10, one more than the number of columns. What remains, 270, is
    // shared by three cells.
    EXPECT_FLOAT_EQ(layout->CellSize.x, 90);  // (310 - 40) / 3
    EXPECT_FLOAT_EQ(layout->CellSize.y, 100);

    auto* match = GameObject::Create("match")->AddComponent<MatchTextSizes>();
    match->RecalculateTextSizes();  // no texts: nothing changes, nothing breaks
    EXPECT_EQ(label->GetComponent<Text>()->FontSize, 10);
}

/*
 * Places colliders at known distances and checks what rays, sphere casts, line casts and overlap
 * tests report about them. Results are mostly reduced to object names, so one comparison covers
 * both which colliders were found and in what order. Casts list hits nearest first, while overlaps
 * follow the order of enabling. Changes to a transform or to a collider's shape need
 * Physics::SyncTransforms or a world step before a query is made.
 */
#include "physics_test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace PhysicsTest;

namespace {

using Names = std::vector<std::string>;

// Keeps the order of the hits and any repeats, so a collider reported twice shows up as a
// mismatch.
Names NamesOf(const std::vector<RaycastHit>& hits) {
    Names names;
    for (const RaycastHit& hit : hits) names.push_back(hit.gameObject->Name());
    return names;
}

Names NamesOf(const std::vector<Collider*>& colliders) {
    Names names;
    for (const Collider* collider : colliders) names.push_back(collider->Name());
    return names;
}

// Bits 2 and 4 are clear, which is why "ignored" and "water" drop out of the row below.
constexpr LayerMask kSearchMask = 1059841;  // Default, World_Collision, Player, NPCs, LeanCollider

// A row of unit boxes along +Z, one per layer, made farthest first so that
// the order they were made in is the reverse of their distance.
class LayerRow : public ::testing::Test {
protected:
    // The boxes are 1 deep, so each near face is 0.5 before its centre: 1.5 for the crate and 3.5
    // for the wall.
    void SetUp() override {
        Box("water", {0, 0, 12}, {1, 1, 1}, Layers::Water);
        Box("lean", {0, 0, 10}, {1, 1, 1}, Layers::LeanCollider);
        Box("npc", {0, 0, 8}, {1, 1, 1}, Layers::NPCs);
        Box("ignored", {0, 0, 6}, {1, 1, 1}, Layers::IgnoreRaycast);
        Box("wall", {0, 0, 4}, {1, 1, 1}, Layers::WorldCollision);
        Box("crate", {0, 0, 2});
    }
    World world;
};

struct MaskCase {
    const char* name;
    LayerMask mask;
    Names expected;
};

// Runs the same row of boxes once per mask.
class MaskTable : public LayerRow, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskTable, CastsAnswerEveryMatchingColliderNearestFirst) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(NamesOf(Physics::RaycastAll({0, 0, 0}, Math::Forward, 100, c.mask)), c.expected);
    EXPECT_EQ(NamesOf(Physics::SphereCastAll({0, 0, 0}, 0.3f, Math::Forward, 100, c.mask)), c.expected);
    // Into a kept buffer: the same hits, with what it held before gone.
    std::vector<RaycastHit> buffer = Physics::RaycastAll({0, 0, 0}, Math::Forward, 100, Layers::All);
    // The buffer form returns the number of hits, and the buffer is filled beforehand with all six
    // boxes so that leftovers would be noticed.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, Math::Forward, buffer, 100, c.mask), static_cast<int>(c.expected.size()));
    EXPECT_EQ(NamesOf(buffer), c.expected);
    EXPECT_EQ(Physics::SphereCastAll({0, 0, 0}, 0.3f, Math::Forward, buffer, 100, c.mask),
              static_cast<int>(c.expected.size()));
    EXPECT_EQ(NamesOf(buffer), c.expected);

    RaycastHit ray, sphere;
    bool rayHit = Physics::Raycast({0, 0, 0}, Math::Forward, ray, 100, c.mask);
    bool sphereHit = Physics::SphereCast({0, 0, 0}, 0.3f, Math::Forward, sphere, 100, c.mask);
    // Asserted, because front() below must not be called on an empty list, as in the NoLayers
    // case.
    ASSERT_EQ(rayHit, !c.expected.empty());
    ASSERT_EQ(sphereHit, !c.expected.empty());
    if (rayHit) {
        EXPECT_EQ(ray.gameObject->Name(), c.expected.front());
        EXPECT_EQ(sphere.gameObject->Name(), c.expected.front());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, MaskTable,
    ::testing::Values(MaskCase{"AllLayers", Layers::All, {"crate", "wall", "ignored", "npc", "lean", "water"}},
                      MaskCase{"DefaultSkipsIgnoreRaycast", Layers::DefaultRaycast, {"crate", "wall", "npc", "lean", "water"}},
                      MaskCase{"NpcsOnly", Layers::MaskOf(Layers::NPCs), {"npc"}},
                      MaskCase{"SearchMask", kSearchMask, {"crate", "wall", "npc", "lean"}},
                      MaskCase{"NoLayers", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerRow, DistanceLimitsTheCast) {
    // The wall's face at 3.5 lies between the two lengths, so 0.1 either way decides whether it is
    // hit.
    EXPECT_EQ(NamesOf(Physics::RaycastAll({0, 0, 0}, Math::Forward, 3.4f)), (Names{"crate"}));
    EXPECT_EQ(NamesOf(Physics::RaycastAll({0, 0, 0}, Math::Forward, 3.6f)), (Names{"crate", "wall"}));
    // Here the crate's face at 1.5 is the boundary, for a ray and for a line given by its end
    // points.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Math::Forward, 1.4f));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 1.4f}));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 1.6f}));
}

class PhysicsQueries : public ::testing::Test {
protected:
    World world;
};

TEST_F(PhysicsQueries, HitReportsColliderObjectPointNormalAndDistance) {
    BoxCollider* crate = Box("crate", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    // The distance stays in world units: 4 to the near face of a box 2 deep at z 5, not 4 / 3.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 3}, hit));  // the direction need not be unit length
    EXPECT_EQ(hit.collider, crate);
    EXPECT_EQ(hit.gameObject, &crate->GetGameObject());
    EXPECT_EQ(hit.transform, &crate->GetTransform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 4, 1e-3);
    EXPECT_NEAR(hit.point.z, 4, 1e-3);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3);

    RaycastHit along;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Math::Forward), along));
    EXPECT_EQ(along.collider, crate);

    RaycastHit sphere;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Math::Forward, sphere));
    // The distance is how far the sphere's centre travels, 4 - 0.5 = 3.5, while the point is where
    // it touches, still at z 4.
    EXPECT_NEAR(sphere.distance, 3.5f, 1e-2);
    EXPECT_NEAR(sphere.point.z, 4, 1e-2);
    EXPECT_NEAR(sphere.normal.z, -1, 1e-2);
}

TEST_F(PhysicsQueries, SphereCastHitsWhatPassesBesideTheRay) {
    // The post spans x 0.7 to 0.9, so a radius of 0.5 passes it and 0.8 reaches it.
    Box("post", {0.8f, 0, 5}, {0.2f, 2, 0.2f});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Math::Forward));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, Math::Forward, hit));
    EXPECT_TRUE(Physics::SphereCast({0, 0, 0}, 0.8f, Math::Forward, hit));
}

struct TriggerCase {
    const char* name;
    QueryTriggers triggers;
    Names expected;
};

class TriggerTable : public PhysicsQueries, public ::testing::WithParamInterface<TriggerCase> {};

// The trigger stands in front of the solid box, so it is the first hit when triggers count and
// must not block the cast when they are ignored.
TEST_P(TriggerTable, TriggerOptionDecidesWhetherTriggersAreSeen) {
    const TriggerCase& c = GetParam();
    Box("zone", {0, 0, 3}, {1, 1, 1}, Layers::Default, true);
    Box("solid", {0, 0, 6});
    EXPECT_EQ(NamesOf(Physics::RaycastAll({0, 0, 0}, Math::Forward, 100, Layers::All, c.triggers)), c.expected);
    EXPECT_EQ(NamesOf(Physics::SphereCastAll({0, 0, 0}, 0.2f, Math::Forward, 100, Layers::All, c.triggers)),
              c.expected);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Math::Forward, hit, 100, Layers::All, c.triggers));
    EXPECT_EQ(hit.gameObject->Name(), c.expected.front());
    // The sphere spans z 2.5 to 6.5, which takes in both boxes.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 4.5f}, 2, Layers::All, c.triggers)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerTable,
                         ::testing::Values(TriggerCase{"Collide", QueryTriggers::Collide, {"zone", "solid"}},
                                           TriggerCase{"Ignore", QueryTriggers::Ignore, {"solid"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueries, DefaultsSeeTriggers) {
    Box("zone", {0, 0, 3}, {1, 1, 1}, Layers::Default, true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Math::Forward));
}

// The collider sits on the child and the Rigidbody on its parent. The hit's gameObject is the
// child, but its transform is that of the body; without a body, as for the crate above, it is the
// collider's own.
TEST_F(PhysicsQueries, HitOnAChildNamesTheBodyAboveAndItsTransform) {
    GameObject* npc = Place("npc", {0, 0, 5});
    npc->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* head = Place("head", {0, 0, 5});
    head->SetParent(npc);
    auto* headBox = head->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Math::Forward, hit));
    EXPECT_EQ(hit.collider, headBox);
    EXPECT_EQ(hit.gameObject, head);
    EXPECT_EQ(hit.rigidbody, npc->GetComponent<Rigidbody>());
    EXPECT_EQ(hit.transform, &npc->GetTransform());
    EXPECT_EQ(headBox->AttachedRigidbody(), npc->GetComponent<Rigidbody>());
}

TEST_F(PhysicsQueries, EachColliderOfABodyIsHitByItself) {
    GameObject* cart = Place("cart", {0, 0, 0});
    cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* front = cart->AddComponent<BoxCollider>();
    // The farther box is added first, so nearest-first order cannot come from the order of adding.
    front->Center = {0, 0, 6};
    auto* back = cart->AddComponent<BoxCollider>();
    back->Center = {0, 0, 3};
    // The centres were set after the colliders were added, so they have to be synced before the
    // casts.
    Physics::SyncTransforms();

    auto hits = Physics::RaycastAll({0, 0, 0}, Math::Forward);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, back);
    EXPECT_EQ(hits[1].collider, front);
    RaycastHit sphere;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.2f, Math::Forward, sphere));
    EXPECT_EQ(sphere.collider, back);
    // The sphere reaches from z 5.4 to 6.6, away from the box centred at 3. Had both colliders
    // matched, "cart" would be listed twice.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 6}, 0.6f)), (Names{"cart"}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6}, 0.6f).front(), front);
}

TEST_F(PhysicsQueries, CollidersFollowTheirTransformAndScale) {
    BoxCollider* crate = Box("crate", {0, 0, 5});
    crate->GetTransform().SetPosition({0, 0, 10});
    RaycastHit hit;
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Math::Forward, hit));
    // The unit box now centred at 10 has its near face at 9.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3);

    // Scaled to 4 deep, the box reaches 2 towards the origin, so the hit moves to 8.
    crate->GetTransform().SetLocalScale({1, 1, 4});
    world.Step(0.02f);  // each frame starts in sync
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Math::Forward, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-3);

    crate->Size = {1, 1, 2};
    crate->Center = {0, 0, 1};
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Math::Forward, hit));
    EXPECT_NEAR(hit.distance, 10, 1e-3);  // centre 10 + 1 × 4, half length 2 × 4 / 2
}

// No sync or step comes between the changes, so switching a collider or its object on or off must
// take effect at once.
TEST_F(PhysicsQueries, DisabledOrInactiveCollidersAreNotHit) {
    BoxCollider* crate = Box("crate", {0, 0, 5});
    crate->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Math::Forward));
    crate->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Math::Forward));
    crate->GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Math::Forward));
    crate->GetGameObject().SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Math::Forward));
}

TEST_F(PhysicsQueries, MeshColliderIsHitOnItsTriangles) {
    auto* ground = Place("ground", {0, 0, 0})->AddComponent<MeshCollider>();
    // Two triangles make a 10 by 10 square at y 0. The ray at x 1, z 1 comes down on the diagonal
    // they share, so a gap along that seam would show.
    ground->SetTriangles({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, -Math::Up, hit));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 3, 1e-3);
    // Either sign is accepted, so the check does not depend on which way the triangles face.
    EXPECT_NEAR(std::abs(hit.normal.y), 1, 1e-3);
    // At x 6 the ray passes beyond the edge at 5.
    EXPECT_FALSE(Physics::Raycast({6, 3, 1}, -Math::Up));
}

TEST_F(PhysicsQueries, OverlapSphereListsTouchedCollidersInEnablingOrder) {
    Box("far", {0, 0, 5});
    Box("b", {1.2f, 0, 0});
    Box("a", {-1.2f, 0, 0});
    Sphere("npc", {0, 1.2f, 0}, 0.5f, Layers::NPCs);
    // The three found here all come within 0.7 of the centre, so distance cannot decide their
    // order; "far" was made first but starts at 4.5.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 1)), (Names{"b", "a", "npc"}));
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 1, Layers::MaskOf(Layers::NPCs))), (Names{"npc"}));
}

TEST_F(PhysicsQueries, BadInputIsLoggedAndHitsNothing) {
    Box("crate", {0, 0, 5});
    std::vector<std::string> warnings;
    int observer = Log::AddObserver([&](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) warnings.emplace_back(text);
    });
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 0}).empty());
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, -1, Math::Forward).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 0).empty());
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}));
    // A good cast fills the buffer first, so the refused one has something to clear.
    std::vector<RaycastHit> kept = Physics::RaycastAll({0, 0, 0}, Math::Forward);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Physics::SphereCastAll({0, 0, 0}, -1, Math::Forward, kept), 0);
    EXPECT_TRUE(kept.empty()) << "a refused cast leaves no stale hits";
    // The observer holds a reference to the local list and has to go before that list does.
    Log::RemoveObserver(observer);
    // Six calls above are refused but five warnings are expected, so one refusal is meant to stay
    // quiet.
    EXPECT_EQ(warnings.size(), 5u);
}

}  // namespace

/*
 * Checks the mapping between layer names and numbers in both directions, and how layers turn into
 * bit masks. Unknown input has a defined answer in each direction, which the last two tests pin
 * down.
 */
#include "platform/log.h"
#include "platform/physics/layers.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

struct LayerName {
    const char* name;
    int layer;
};

class LayerNames : public ::testing::TestWithParam<LayerName> {};

TEST_P(LayerNames, NameAndNumberAgree) {
    EXPECT_EQ(Layers::NameToLayer(GetParam().name), GetParam().layer);
    EXPECT_EQ(Layers::LayerToName(GetParam().layer), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Physics, LayerNames,
                         ::testing::Values(LayerName{"Default", 0}, LayerName{"TransparentFX", 1},
                                           LayerName{"IgnoreRaycast", 2}, LayerName{"Water", 4}, LayerName{"UI", 5},
                                           LayerName{"GradientLayer", 7}, LayerName{"World_Collision", 10},
                                           LayerName{"Player", 11}, LayerName{"NPCs", 13},
                                           LayerName{"LeanCollider", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsLayers, UnknownNamesAndLayers) {
    EXPECT_EQ(Layers::NameToLayer("Zombies"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    // NameToLayer answers -1 for an unknown name, so passing that on gives an empty mask rather
    // than a bad shift.
    EXPECT_EQ(Layers::MaskOf(-1), 0u);
}

TEST(PhysicsLayers, MaskFromNamesSkipsUnknownOnesWithAWarning) {
    int warnings = 0;
    int observer = Log::AddObserver([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    // Layers 0, 10, 11, 13 and 20 give 1 + 1024 + 2048 + 8192 + 1048576 = 1059841; "Zombies" adds
    // no bit, just the warning.
    LayerMask mask = Layers::GetMask({"Default", "World_Collision", "Player", "NPCs", "LeanCollider", "Zombies"});
    Log::RemoveObserver(observer);
    EXPECT_EQ(mask, 1059841u);  // the NPC search mask
    EXPECT_EQ(warnings, 1);
}

}  // namespace

// Level maps: the shape checks with their file, line and column, every
// shipped map built into a level whose route can be walked, and a refused
// map leaving the scene empty.

#include "combat/level_map/level_map.h"
#include "combat/level_map/level_map_builder.h"
#include "combat/level_map/level_theme.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/rendering.h"
#include "platform/kit/kit_activate_trigger.h"
#include "platform/navigation.h"
#include "platform/resources.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace Engine;

namespace {

// Parses small maps written in the tests and the shipped ones, and builds levels from them. Text
// goes through LevelMap::Parse, which gives a map or an error with its place; LevelMapBuilder then
// turns the map into a scene and can still refuse it, when a checkpoint cannot be reached. The
// later tests open whole scenes, or set up a LevelTheme by hand, to check the navigation mesh, fog
// and ambient light. Tests that create objects hold a World of their own, so nothing carries over
// between them.
std::string ParseError(const std::string& text) {
    std::string error;
    EXPECT_FALSE(LevelMap::Parse(text, "Levels/Test.txt", error)) << text;
    return error;
}

// The reference points into the loaded template, so callers read from it and do not own it.
const LevelTheme& StreetTheme() {
    GameObject* theme = LoadTemplate("Levels/Themes/Street");
    EXPECT_TRUE(theme);
    return *theme->GetComponent<LevelTheme>();
}

}  // namespace

TEST(LevelMapTest, FaultsNameTheFileLineAndColumn) {
    struct Case {
        std::string text, error;
    };
    // Lines and columns count from 1. In the first map the third line has 4 cells, so the fault is
    // placed at column 5, where the missing cell would be. A thing missing from the whole map has
    // no cell to name and is reported at 1:1.
    const Case cases[] = {
        {"#####\n#P1.#\n#..#\n", "Levels/Test.txt:3:5: the map is not rectangular: this line has 4 cells, the first has 5"},
        {"#####\n#P1x#\n#####\n", "Levels/Test.txt:2:4: unknown map character 'x'"},
        {"#####\n#.1.#\n#####\n", "Levels/Test.txt:1:1: no player start 'P'"},
        {"#####\n#P1P#\n#####\n", "Levels/Test.txt:2:4: a second player start (the first is at Levels/Test.txt:2:2)"},
        {"#####\n#P..#\n#####\n", "Levels/Test.txt:1:1: no checkpoint: the route needs '1' at least"},
        {"#####\n#P13#\n#####\n", "Levels/Test.txt:2:4: checkpoint 3 comes before checkpoint 2, which is missing"},
        {"#####\n#P11#\n#####\n", "Levels/Test.txt:2:4: checkpoint 1 twice (also at Levels/Test.txt:2:3)"},
        {"", "Levels/Test.txt:1:1: the map is empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.error);

    std::string error;
    // Windows line ends and blank lines at the end must not count as cells or rows: four rows
    // remain. Rows in the map count from 0, so checkpoint 1 on the third line has row 2.
    auto map = LevelMap::Parse("####\r\n#P2#\r\n#1.#\r\n####\r\n\r\n", "Levels/Test.txt", error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->Rows(), 4);
    EXPECT_EQ(map->Checkpoints().size(), 2u);
    EXPECT_EQ(map->Checkpoints()[0].row, 2);  // route order comes from the digits, not the reading order
}

TEST(LevelMapTest, ALevelOpensOnTheNearestSpawnPointInSightOfTheStart) {
    struct Case {
        const char* text;
        int column, row;  // -1: none in sight
    };
    // In the first map the start is at column 1, row 3. The spawn point at (1, 1) is only two
    // cells away, but the wall in row 2 hides it, so (5, 2) wins. In the third map the crate
    // closes the line to the left point and the car at (3, 2) the line to the right one.
    const Case cases[] = {
        // The nearer point behind a wall loses to the farther one in the open.
        {"#########\n#S#.....#\n###..S..#\n#P..1...#\n#########\n", 5, 2},
        // Low cover and barrels leave the view open; crates and cars close it.
        {"#######\n#S...S#\n#=.B.K#\n#P..1.#\n#######\n", 1, 1},
        {"#######\n#S...S#\n#C.K..#\n#P..1.#\n#######\n", -1, -1},
        {"#####\n#P1.#\n#####\n", -1, -1},  // no spawn point at all
    };
    for (const Case& c : cases) {
        std::string error;
        auto map = LevelMap::Parse(c.text, "Levels/Test.txt", error);
        ASSERT_TRUE(map) << error;
        const auto opening = map->OpeningSpawn();
        EXPECT_EQ(opening ? opening->column : -1, c.column) << c.text;
        EXPECT_EQ(opening ? opening->row : -1, c.row) << c.text;
    }
}

TEST(LevelMapTest, EveryShippedMapBuildsALevelWhoseRouteCanBeWalked) {
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Levels")) {
        if (entry.path().extension() != ".txt") continue;
        ++maps;
        // A new world for each map, or the triggers and volumes of the maps before would be found
        // and counted too.
        World world;
        const std::string file = "Levels/" + entry.path().filename().string();
        std::string error;
        auto map = LevelMap::Parse(*Resources::LoadText(file), file, error);
        ASSERT_TRUE(map) << error;
        LevelMapBuilder builder(*map, StreetTheme(), 2);
        GameObject* root = builder.Build(error);
        ASSERT_TRUE(root) << error;
        const auto triggers = FindObjectsOfType<Kit::KitActivateTrigger>();
        // Only triggers that move the route on are counted, so one for another purpose does not
        // upset the match with the checkpoints.
        EXPECT_EQ(std::count_if(triggers.begin(), triggers.end(),
                                [](const Kit::KitActivateTrigger* t) { return t->operation == "ChangeWayPoint"; }),
                  static_cast<std::ptrdiff_t>(map->Checkpoints().size()))
            << file;
        EXPECT_TRUE(GameObject::Find("WinVolume")) << file << " has no win volume";
        EXPECT_TRUE(GameObject::Find("EscapeZone")) << file << " has no escape zone";
    }
    // Without this count the test would also pass if the folder were empty or a map had been lost;
    // it has to change when a map is added.
    EXPECT_EQ(maps, 10);
}

TEST(LevelMapTest, ACheckpointBehindWallsIsRefusedAndNothingIsLeft) {
    World world;
    std::string error;
    // The shape is valid, so Parse accepts it. The wall down the fourth column cuts the map in
    // two, which only shows when the builder looks for a way to the checkpoint.
    auto map = LevelMap::Parse("#######\n#P.#.1#\n#..#..#\n#######\n", "Levels/Shut.txt", error);
    ASSERT_TRUE(map) << error;
    LevelMapBuilder builder(*map, StreetTheme(), 2);
    EXPECT_FALSE(builder.Build(error));
    EXPECT_EQ(error, "Levels/Shut.txt:2:6: this checkpoint cannot be reached from Levels/Shut.txt:2:2");
    // Destroyed objects may last until the end of the frame, so one step passes before the scene
    // is searched.
    world.Step(0.02f);
    EXPECT_FALSE(GameObject::Find("Level Map"));
    EXPECT_TRUE(FindObjectsOfType<Kit::KitActivateTrigger>().empty());
}

// A level checks its route on the mesh it builds while loading; the scene
// load keeps that mesh instead of making it again, also when it starts over.
TEST(LevelMapTest, ALevelBuildsItsNavigationMeshOncePerLoad) {
    World world;
    LogCapture log;
    // The capture covers both loads, so the count must be 1 after the first and 2 after the
    // second. A mesh made again by the scene load would already give 2 the first time.
    for (int load = 1; load <= 2; ++load) {
        ASSERT_TRUE(world.OpenScene("Level5"));
        world.Step(0.02f);
        EXPECT_EQ(log.CountOf("Navigation: mesh of"), load);
        EXPECT_TRUE(NavMesh::HasMesh());
    }
}

// Each theme's haze is its sky's colour, so far walls fade into the sky; the
// theme's light stays with its level.
TEST(LevelMapTest, ALevelSeesItsThemesFogAndAmbientLightAndTheNextSceneNeither) {
    World world;
    // Read before a level is opened, as the value that the scene without a theme must bring back
    // at the end.
    const Color defaultAmbient = Rendering::AmbientLight();
    struct Case {
        const char* scene;
        const char* theme;
        FogMode fog;
    };
    // One theme for each kind of fog. The second level opens straight after the first in the same
    // world, so its light must also replace the light of the level before.
    for (const Case& c : {Case{"Level1", "Levels/Themes/Street", FogMode::Linear}, Case{"Level6", "Levels/Themes/Factory", FogMode::Exponential}}) {
        ASSERT_TRUE(world.OpenScene(c.scene));
        world.Step(0.02f);
        const LevelTheme& theme = *LoadTemplate(c.theme)->GetComponent<LevelTheme>();
        const Camera* camera = Camera::Main();
        ASSERT_TRUE(camera) << c.scene;
        EXPECT_EQ(camera->Fog.Mode, c.fog) << c.scene;
        EXPECT_EQ(camera->Fog.Color, theme.SkyColor) << c.scene;
        EXPECT_EQ(camera->BackgroundColor, theme.SkyColor) << c.scene;
        EXPECT_EQ(Rendering::AmbientLight(), theme.AmbientColor) << c.scene;
    }
    ASSERT_TRUE(world.OpenScene("Range"));
    world.Step(0.02f);
    EXPECT_EQ(Rendering::AmbientLight(), defaultAmbient);
    ASSERT_TRUE(Camera::Main());
    EXPECT_EQ(Camera::Main()->Fog.Mode, FogMode::None);
}

TEST(LevelMapTest, FogThatMakesNoSenseIsRefusedWithAWarning) {
    World world;
    struct Case {
        FogMode mode;
        float start, end, density;
        FogMode seen;
    };
    // The last column is the mode expected to come out: the same as the one asked for when the
    // numbers make sense, otherwise None. The last case uses a number that is no FogMode at all,
    // with values that would suit either kind.
    const Case cases[] = {
        {FogMode::Linear, 5, 40, 0, FogMode::Linear},
        {FogMode::Exponential, 0, 0, 0.04f, FogMode::Exponential},
        {FogMode::Linear, 40, 5, 0, FogMode::None},       // ends before it starts
        {FogMode::Linear, -3, 5, 0, FogMode::None},       // starts behind the eye
        {FogMode::Exponential, 0, 0, 0, FogMode::None},   // no density
        {static_cast<FogMode>(7), 5, 40, 0.04f, FogMode::None},
    };
    for (const Case& c : cases) {
        // The warning names the theme's object, so the name given here is part of the text looked
        // for below.
        auto* theme = GameObject::Create("Test Theme")->AddComponent<LevelTheme>();
        theme->SkyColor = {0.3f, 0.2f, 0.1f, 1};
        theme->FogMode = c.mode;
        theme->FogStart = c.start;
        theme->FogEnd = c.end;
        theme->FogDensity = c.density;
        // A new capture for each case, so the warning of an earlier one cannot be taken for this
        // one's.
        LogCapture log;
        const FogSettings fog = theme->Fog();
        EXPECT_EQ(fog.Mode, c.seen) << static_cast<int>(c.mode) << ' ' << c.start << ' ' << c.end << ' ' << c.density;
        // The warning must appear exactly when the fog is turned off, so a valid setting has to
        // stay silent.
        EXPECT_EQ(log.Mentions("Level theme Test Theme: fog"), c.seen == FogMode::None);
        // The sky's colour is passed on even when the fog itself is refused.
        EXPECT_EQ(fog.Color, theme->SkyColor);
    }
}

/*
 * Checks how resource paths become files and how those files are loaded as text, bytes, JSON or
 * registered types. SetUp writes a small content folder and points Resources at it, and each test
 * then asks by path and compares the result or the log. The content folder override and the cache
 * are static state shared by all tests, so TearDown resets both.
 */
#include "platform/resources.h"
#include "platform/resources_json.h"

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using Engine::Resources;

namespace {

// A content folder holding a few resources of every kind the lookup knows.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write("outside.json", "{}");  // beside Resources/, where no path may reach
        Write("Resources/Level/Level_3.json", R"({"TotalZombies": 12})");
        // Shares its name with the .json above, which lets tests see which extension won.
        Write("Resources/Level/Level_3.png", "picture");
        Write("Resources/Texts/readme.txt", "text");
        Write("Resources/Data/table.csv", "KEY,English");
        // The length is passed because the data starts with a zero byte; read as a C string it
        // would be empty.
        Write("Resources/Blob/raw.bytes", std::string("\x00\xff\x01", 3));
        Write("Resources/Notes/plain", "no extension");
        Write("Resources/Broken/bad.json", R"({"TotalZombies": )");
        Resources::SetContentDir(content.Path());
    }
    // Runs before the content member is destroyed, so Resources stops pointing at the folder
    // first. Clearing the cache keeps objects loaded here out of later tests.
    void TearDown() override {
        Resources::SetContentDir({});
        Resources::ClearCache();
    }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((content / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it. Binary mode keeps the bytes as given.
        std::ofstream(content / relative, std::ios::binary) << text;
    }
    // Gives the path relative to Root with forward slashes, so expectations hold wherever the
    // temporary folder lies.
    std::string Resolved(std::string_view path) {
        auto file = Resources::ResolvePath(path);
        return file ? std::filesystem::relative(*file, Resources::Root()).generic_string() : "(none)";
    }

    TempDir content;
};

TEST_F(ResourcesTest, PathsTakeEitherSeparatorAndProbeExtensionsInOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"Level\\Level_3", "Level/Level_3.json"},  // .json is tried before .png
        {"Level/Level_3", "Level/Level_3.json"},
        {"./Level//Level_3", "Level/Level_3.json"},
        {"Level\\Level_3.png", "Level/Level_3.png"},
        {"Texts/readme", "Texts/readme.txt"},
        {"Data\\table", "Data/table.csv"},
        {"Blob/raw", "Blob/raw.bytes"},
        {"Notes/plain", "Notes/plain"},
        {"Notes", "(none)"},  // a folder is not a resource
        {"Level/Level_4", "(none)"},
    };
    for (auto [path, expected] : cases) EXPECT_EQ(Resolved(path), expected) << path;
}

TEST_F(ResourcesTest, PathsLeavingTheContentFolderAreRefused) {
    // The first path leads to a file that exists, so a missing file cannot explain the result.
    // "Level/../Level/Level_3" would end up inside the folder and is refused all the same: the
    // ".." counts, not where it leads.
    for (const char* path : {"../outside", "Level/../../outside", "Level\\..\\..\\outside", "Level/../Level/Level_3",
                             "/etc/passwd", "\\Windows\\win.ini", "C:\\Windows\\win.ini", "c:outside"}) {
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_TRUE(log.HasError({"refused", path})) << path;
    }
}

TEST_F(ResourcesTest, MissingResourcesAreNoneWithoutErrors) {
    // A missing resource, or an empty path, is an ordinary answer here, unlike a refused path,
    // which logs an error.
    LogCapture log;
    EXPECT_FALSE(Resources::Exists("Nope/Missing"));
    EXPECT_FALSE(Resources::Exists(""));
    EXPECT_FALSE(Resources::LoadText("Nope/Missing"));
    EXPECT_FALSE(Resources::LoadBytes("Nope/Missing"));
    EXPECT_FALSE(Engine::LoadJson("Nope/Missing"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ResourcesTest, LoadsTextBytesAndJson) {
    EXPECT_EQ(Resources::LoadText("Texts/readme"), "text");
    EXPECT_EQ(Resources::LoadBytes("Blob/raw"), (std::vector<std::uint8_t>{0x00, 0xff, 0x01}));
    std::optional<nlohmann::json> level = Engine::LoadJson("Level\\Level_3");
    ASSERT_TRUE(level);
    EXPECT_EQ((*level)["TotalZombies"], 12);
}

TEST_F(ResourcesTest, MalformedJsonIsNoneWithAnErrorNamingTheFile) {
    LogCapture log;
    EXPECT_FALSE(Engine::LoadJson("Broken/bad"));
    // The error carries the full path with the extension that the lookup added, not the path that
    // was asked for.
    EXPECT_TRUE(log.HasError({"malformed JSON", (Resources::Root() / "Broken" / "bad.json").string()}));
}

TEST_F(ResourcesTest, ContentFolderComesFromTheOverrideTheEnvironmentOrTheBuild) {
    // Drops the override from SetUp, which would otherwise hide the two other sources. An override
    // beats the environment, and the environment beats the build's default.
    Resources::SetContentDir({});
    EXPECT_EQ(Resources::ContentDir(), ZS_CONTENT_DIR);
    setenv("ZOMBIE_CONTENT_DIR", "/from/env", 1);
    // The variable is set after ContentDir has already answered once, so that first answer must
    // not be kept.
    EXPECT_EQ(Resources::ContentDir(), "/from/env");
    Resources::SetContentDir("/from/code");
    EXPECT_EQ(Resources::Root(), "/from/code/Resources");
    // The environment belongs to the whole process, so later tests would see the variable too.
    unsetenv("ZOMBIE_CONTENT_DIR");
}

struct Picture {
    std::string bytes;
};

// Has no loader on purpose, to reach the error path of Load.
struct Unregistered {};

TEST_F(ResourcesTest, TypedLoadsUseTheirLoaderExtensionsAndCache) {
    int loads = 0;
    Resources::RegisterLoader<Picture>([&](const std::filesystem::path& file) -> std::shared_ptr<Picture> {
        ++loads;
        // The loader receives the resolved file, but LoadText refuses absolute paths, so the path
        // is made relative to Root again.
        auto text = Resources::LoadText(std::filesystem::relative(file, Resources::Root()).string());
        return text ? std::make_shared<Picture>(Picture{*text}) : nullptr;
    }, {".png"});

    std::shared_ptr<Picture> picture = Resources::Load<Picture>("Level\\Level_3");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bytes, "picture") << "the .png beside the .json";
    EXPECT_EQ(Resources::Load<Picture>("Level/Level_3"), picture) << "one cache entry for both spellings";
    EXPECT_EQ(loads, 1);

    Resources::ClearCache();
    // The old picture is still held here, so a new object cannot land on its address and the
    // comparison proves a fresh load.
    EXPECT_NE(Resources::Load<Picture>("Level/Level_3"), picture);
    EXPECT_EQ(loads, 2);

    EXPECT_EQ(Resources::Load<Picture>("Texts/readme"), nullptr) << "no .png of that name";
    // The count stands still: with no matching file the loader is not called at all.
    EXPECT_EQ(loads, 2);
}

TEST_F(ResourcesTest, TypedLoadWithoutALoaderIsNoneWithAnError) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<Unregistered>("Level/Level_3"), nullptr);
    EXPECT_TRUE(log.HasError({"no loader", "Level/Level_3"}));
}

}  // namespace

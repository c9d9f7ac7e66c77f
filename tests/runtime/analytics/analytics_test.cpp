/*
 * Checks that an analytics event goes two ways: as one JSON line appended to a file and as an
 * entry in a capped list in memory. The Analytics state is static, so the fixture points it at a
 * file in a temporary folder and clears the list around each test. Tests send events, then read
 * the file back through Lines and the list through RecordedEvents. The remaining cases cover a
 * target that can't be written, an event without a name, the memory limit and the default file.
 */
#include "platform/analytics.h"
#include "platform/data_dir.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace Engine;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Analytics::ClearRecorded();
        Analytics::SetOutputFile(file);
    }
    // An empty path returns to the default file, so later code doesn't write to this test's
    // temporary folder.
    void TearDown() override {
        Analytics::SetOutputFile({});
        Analytics::ClearRecorded();
    }
    // A malformed line makes parse throw, which fails the calling test. If the file was never
    // made, the result is simply empty.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    TempDir dir;
    // Must follow dir, which its initialiser uses. No test creates the data folder, so the first
    // write has to.
    std::filesystem::path file = dir / "data" / "analytics.jsonl";
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineAndKeptInMemory) {
    Analytics::CustomEvent("Level.Unlock", {{"number", 3}, {"timesplayed", 0}});
    Analytics::CustomEvent("GameOver", {{"score", 1200}, {"Coins", 35}, {"time", 93.5}, {"level", "第三关"},
                                        {"won", false}});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Level.Unlock");
    EXPECT_EQ(lines[0]["values"], (nlohmann::json{{"number", 3}, {"timesplayed", 0}}));
    // Whole numbers stay integers in the JSON, while 93.5 stays a fraction.
    EXPECT_TRUE(lines[1]["values"]["score"].is_number_integer());
    EXPECT_EQ(lines[1]["values"]["time"], 93.5);
    EXPECT_EQ(lines[1]["values"]["level"], "第三关");
    EXPECT_EQ(lines[1]["values"]["won"], false);
    // Ten characters of date, the T, eight of time and the Z make 20, so fractions of a second or
    // a numeric offset would fail.
    EXPECT_EQ(lines[1]["timestamp"].get<std::string>().size(), 20u);  // 2024-05-01T12:00:00Z

    const auto& recorded = Analytics::RecordedEvents();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[1].Name, "GameOver");
    // The type must match what was stored: std::get throws if the number was kept as anything but
    // a 64-bit integer.
    EXPECT_EQ(std::get<std::int64_t>(recorded[1].Parameters.at("Coins")), 35);
    Analytics::ClearRecorded();
    EXPECT_TRUE(Analytics::RecordedEvents().empty());
}

TEST_F(AnalyticsTest, UnwritableFileIsLoggedOnceAndEventsStayInMemory) {
    Analytics::SetOutputFile(dir.Path());  // a folder, not a file
    LogCapture log;
    // Both writes fail, yet the second adds no further error, so a bad path can't flood the log.
    Analytics::CustomEvent("A");
    Analytics::CustomEvent("B");
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.HasError({"cannot write"}));
    EXPECT_EQ(Analytics::RecordedEvents().size(), 2u);
}

TEST_F(AnalyticsTest, NamelessEventIsDroppedAndMemoryKeepsTheLatest) {
    LogCapture log;
    Analytics::CustomEvent("");
    EXPECT_TRUE(log.HasWarning({"without a name"}));
    // Sends two events more than memory holds. Events 0 and 1 drop out, so the oldest one kept has
    // i = 2. The file has no such limit and gets them all; its exact line count also shows that
    // the nameless event wrote nothing.
    for (std::size_t i = 0; i < Analytics::RecordedLimit + 2; ++i)
        Analytics::CustomEvent("Tick", {{"i", static_cast<std::int64_t>(i)}});
    const auto& recorded = Analytics::RecordedEvents();
    ASSERT_EQ(recorded.size(), Analytics::RecordedLimit);
    EXPECT_EQ(std::get<std::int64_t>(recorded.front().Parameters.at("i")), 2);
    EXPECT_EQ(Lines().size(), Analytics::RecordedLimit + 2);
}

TEST_F(AnalyticsTest, DefaultFileIsInTheUsersDataFolder) {
    // The data folder is moved into the temporary one before the event is sent, which keeps the
    // test out of the user's real folder.
    DataDir::SetPath(dir / "user");
    Analytics::SetOutputFile({});
    Analytics::CustomEvent("Start");
    DataDir::SetPath({});
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "user" / "analytics.jsonl"));
}

}  // namespace

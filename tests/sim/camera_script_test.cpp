// The player's camera through the simulator: its lines, the toggle by key and the wheel's zoom.

#include "tests/sim/script_start_fixture.h"

#include <regex>
#include <string>
#include <vector>

namespace {

// Runs whole scripts through the simulator and reads the camera's state back from the text they
// print. Each test checks the exit code first, then collects one field over the run, so the nth
// value belongs to the nth `camera` command in the script. Adding or removing such a command
// shifts the expected lists.
class CameraScriptTest : public ScriptStartTest {
protected:
    // Every value printed as `camera FIELD VALUE`, in order.
    static std::vector<std::string> Fields(const std::string& out, const std::string& field) {
        std::vector<std::string> values;
        // The field name goes into the pattern as it is, and group 1 takes the rest of the line.
        // The regex is a named local because the iterator refers to it throughout the loop. A
        // field that was not printed gives an empty list.
        std::regex line("camera " + field + " ([^\n]*)");
        for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
            values.push_back((*it)[1]);
        return values;
    }
};

TEST_F(CameraScriptTest, TheToggleKeyGoesOutToAZoomableOrbitAndBackToTheHead) {
    Run run = Start(
        "frames 1\nload Range\nframes 30\ncamera\n"
        "key v\nframes 60\ncamera\n"
        "scroll -4\nframes 30\ncamera\n"
        "key v\nframes 60\ncamera\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Fields(run.out, "mode"), (std::vector<std::string>{"first", "third", "third", "first"}));
    // Scrolling by -4 moves the zoom out from 5.00 to 7.00; in first person it reads 0.00.
    EXPECT_EQ(Fields(run.out, "zoom"), (std::vector<std::string>{"0.00", "5.00", "7.00", "0.00"}));
    const std::vector<std::string> distance = Fields(run.out, "distance");
    // Stops the test here on a wrong count, as the lines below index into the list.
    ASSERT_EQ(distance.size(), 4u);
    EXPECT_EQ(distance[0], "0.00");
    EXPECT_GT(std::stof(distance[1]), 1) << "the orbit stands off from the head";
    EXPECT_EQ(distance[3], "0.00");
    EXPECT_EQ(Fields(run.out, "dip"), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_TRUE(std::regex_search(run.out, std::regex("camera position -?[0-9.]+ -?[0-9.]+ -?[0-9.]+\n")));
    EXPECT_TRUE(std::regex_search(run.out, std::regex("camera rotation -?[0-9.]+ -?[0-9.]+ -?[0-9.]+\n")));
}

// The shot leaves the camera along its centre line, so `aim` lines the
// target up from wherever the camera is: the eyes, or behind the shoulder.
TEST_F(CameraScriptTest, AimLinesTheTargetUpInEitherViewSoTheShotHitsIt) {
    struct Case {
        const char* view;
        // Script text put in before the camera is printed; empty stays in first person.
        const char* toggle;
        const char* target;
    } cases[] = {{"first", "", "Zombie1/Head"}, {"third", "key v\nframes 90\n", "Zombie3/Head"},
                 {"third, zoomed out", "key v\nframes 30\nscroll -8\nframes 60\n", "Zombie2/Torso"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Run run = Start(std::string("frames 5\nload Arena\nframes 60\n") + c.toggle + "camera\naim " + c.target +
                        "\nfire\nhit\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The first letter decides, so "third" and "third, zoomed out" both expect the mode
        // "third".
        EXPECT_EQ(Fields(run.out, "mode"), std::vector<std::string>{c.view[0] == 'f' ? "first" : "third"});
        // The trailing space makes the target's name match to its end.
        EXPECT_TRUE(Has(run.out, std::string("hit ") + c.target + " ")) << run.out;
    }
}

TEST_F(CameraScriptTest, AimingDownTheSightsNarrowsTheViewAndLettingGoWidensItAgain) {
    // The key is bound before the scene loads, so the hold on z works as Zoom.
    Run run = Start("set-pref KitBindings string Zoom=z\nload Range\nframes 30\ncamera\n"
                    "hold z 0.5\ncamera\nframes 60\ncamera\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> fov = Fields(run.out, "fov");
    ASSERT_EQ(fov.size(), 3u) << run.out;
    EXPECT_EQ(fov[0], "65.00");
    EXPECT_LT(std::stof(fov[1]), 50) << "held: the sights' view, just let go of";
    EXPECT_EQ(fov[2], "65.00");
}

TEST_F(CameraScriptTest, AWheelTurnThatIsNotANumberIsRefused) {
    // The script ends at the bad argument with exit code 2, although a quit follows.
    Run run = Start("frames 1\nload Range\nscroll lots\nquit\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("NOTCHES must be a number"), std::string::npos) << run.err;
}

}  // namespace

/*
 * Pins that the frame cap and the fullscreen flag are kept in the preference store, by checking
 * the getters against the raw keys. The store is closed around each test, and each test starts by
 * expecting the default.
 */
#include "platform/display_settings.h"

#include "platform/prefs.h"

#include <gtest/gtest.h>

namespace {

namespace Display = Engine::DisplaySettings;

class DisplaySettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Prefs::Close(); }
    void TearDown() override { Engine::Prefs::Close(); }
};

TEST_F(DisplaySettingsTest, FrameCapIsOneOfTheChoicesAndDefaultsTo60) {
    EXPECT_EQ(Display::FrameCap(), 60);
    for (int cap : Display::kFrameCaps) {
        EXPECT_TRUE(Display::SetFrameCap(cap));
        EXPECT_EQ(Display::FrameCap(), cap);
        EXPECT_EQ(Engine::Prefs::GetInt(Display::kFrameCapKey, -1), cap);
    }
    // 45 is not among kFrameCaps, so it is refused. The 0 read next is what the loop stored last,
    // which relies on 0 being the final entry.
    EXPECT_FALSE(Display::SetFrameCap(45));
    EXPECT_EQ(Display::FrameCap(), 0);  // the last good choice stays
    Engine::Prefs::SetInt(Display::kFrameCapKey, 500);  // a hand-edited store
    EXPECT_EQ(Display::FrameCap(), 60);
}

TEST_F(DisplaySettingsTest, FullscreenIsAFlagWhoseKeyGoesWhenOff) {
    EXPECT_FALSE(Display::Fullscreen());
    auto before = Display::Revision();
    Display::SetFullscreen(true);
    EXPECT_TRUE(Display::Fullscreen());
    EXPECT_EQ(Engine::Prefs::GetInt(Display::kFullscreenKey), 1);
    Display::SetFullscreen(false);
    EXPECT_FALSE(Engine::Prefs::HasKey(Display::kFullscreenKey));
    EXPECT_EQ(Display::Revision(), before + 2);  // the window hears of both
}

}  // namespace

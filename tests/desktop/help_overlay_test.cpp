/*
 * Checks the rows of the help overlay as a player reads them: action, keys and controller button,
 * in Chinese. The fixture sets the language and loads the dictionaries, each test builds the rows
 * afresh, and Find picks one by its translated action. Bindings, key names and dictionaries are
 * reached through static calls and outlive a test, so a test must set them before it calls Rows,
 * and the fixture's destructor resets the key names and dictionaries.
 */
#include "apps/desktop/help_overlay.h"

#include "platform/engine.h"
#include "platform/prefs.h"
#include "presentation/localisation/localise_text.h"

#include <gtest/gtest.h>

namespace {

using Desktop::HelpOverlay;
using Keelwork::Localisation::LocaliseText;

// The shipped localisation files, read by a Chinese-speaking player.
class HelpOverlayTest : public ::testing::Test {
protected:
    HelpOverlayTest() {
        Engine::Prefs::Close();
        Engine::Application::SetSystemLanguage("ChineseSimplified");
        LocaliseText::ReloadDictionary();
    }
    ~HelpOverlayTest() override {
        Engine::SetKeyDisplayNames({});
        LocaliseText::ClearDictionaries();
    }
    // Returns a pointer into `rows`, or null when no action matches. The vector must outlive the
    // result, so the tests keep it in a local instead of passing the call to Rows directly.
    static const HelpOverlay::Row* Find(const std::vector<HelpOverlay::Row>& rows, const std::string& action) {
        for (const auto& row : rows)
            if (row.action == action) return &row;
        return nullptr;
    }

    Engine::World world;
};

TEST_F(HelpOverlayTest, ControlsReadInChineseWithEveryTextInTheTable) {
    EXPECT_EQ(HelpOverlay::Title(), "操作说明");
    auto rows = HelpOverlay::Rows();
    for (const auto& row : rows) {
        EXPECT_EQ(row.action.find("Help."), std::string::npos) << row.action;  // no key shown raw
        EXPECT_EQ(row.keys.find("Help."), std::string::npos) << row.keys;
    }
    const auto* move = Find(rows, "移动");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->keys, "W A S D");
    const auto* fire = Find(rows, "开火");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->keys, "鼠标左键");
    EXPECT_EQ(fire->controller, "RT");  // the kit fires on the right trigger
    EXPECT_EQ(move->controller, "左摇杆");
    EXPECT_EQ(Find(rows, "侧身")->controller, "LB RB");
    const auto* fullscreen = Find(rows, "全屏");
    ASSERT_NE(fullscreen, nullptr);
    EXPECT_EQ(fullscreen->keys, "F11 / Alt+回车");
}

TEST_F(HelpOverlayTest, KeysAreThePlayersBindingsNamedAsTheirKeyboardLabelsThem) {
    // Pairs of action and key, split by semicolons. Movement is not listed and so keeps its
    // default keys.
    Engine::Prefs::SetString("KitBindings", "Fire=f;Reload=mouse middle");
    // An AZERTY keyboard prints Z and Q where a US one has W and A.
    Engine::SetKeyDisplayNames([](Engine::KeyCode key) -> std::string {
        if (key == Engine::KeyCode::W) return "Z";
        if (key == Engine::KeyCode::A) return "Q";
        return {};
    });
    auto rows = HelpOverlay::Rows();
    const auto* move = Find(rows, "移动");
    ASSERT_NE(move, nullptr);
    // W and A take the names given above, while S and D got an empty string and fall back to their
    // usual names: W A S D becomes Z Q S D.
    EXPECT_EQ(move->keys, "Z Q S D");
    EXPECT_EQ(Find(rows, "开火")->keys, "F");
    EXPECT_EQ(Find(rows, "换弹")->keys, "鼠标中键");
}

}  // namespace

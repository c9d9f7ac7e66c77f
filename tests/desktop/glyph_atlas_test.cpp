// The glyph atlas in a real GL context (off screen): a full page opens the
// next, glyphs already placed keep their place, and past the last page the
// atlas starts again from its first.

#include "apps/desktop/glyph_atlas.h"
#include "apps/desktop/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using Desktop::GlyphAtlas;

// Room for four 32-pixel glyphs a page.
constexpr int kSmallPage = 80;

TEST(GlyphAtlasTest, AFullPageOpensTheNextAndPastTheLastItStartsAgain) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Desktop::Window window;
    if (!window.Open("glyph atlas", {64, 64, false, true})) GTEST_SKIP() << window.Error();
    if (!Engine::Font::LoadGameFont()) GTEST_SKIP() << "no font with Chinese glyphs on this machine";
    GlyphAtlas atlas(*Engine::Font::Game(), kSmallPage);
    const GlyphAtlas::Glyph first = atlas.Find(U'开', 32);
    std::set<ImTextureID> pages{first.texture};
    for (char32_t code : std::u32string_view(U"始游戏第次运行")) pages.insert(atlas.Find(code, 32).texture);
    EXPECT_EQ(atlas.PageCount(), 2u);
    EXPECT_EQ(pages.size(), 2u) << "the glyphs after the fourth went to the second page";
    const GlyphAtlas::Glyph& again = atlas.Find(U'开', 32);
    EXPECT_EQ(again.texture, first.texture);
    EXPECT_EQ(again.uvMin.x, first.uvMin.x);
    EXPECT_EQ(again.uvMin.y, first.uvMin.y);

    const std::u32string_view more = U"目标任务完成区域已安全用时爆头金币得分下一关主菜单";
    for (char32_t code : more) {
        const GlyphAtlas::Glyph& glyph = atlas.Find(code, 32);
        EXPECT_GT(glyph.width, 0) << static_cast<int>(code);
        pages.insert(glyph.texture);
    }
    EXPECT_EQ(atlas.PageCount(), GlyphAtlas::kMaxPages);
    EXPECT_EQ(pages.size(), GlyphAtlas::kMaxPages) << "no page was made beyond the last";
    EXPECT_LT(atlas.GlyphCount(), 8 + more.size()) << "it started again rather than growing";
    Engine::Font::SetGame(nullptr);
}

}  // namespace

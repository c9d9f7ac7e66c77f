// The game's font: what the layout measures with is what the renderer draws.

#include "platform/ui/font.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class GameFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Font::LoadGameFont()) GTEST_SKIP() << "no font with Chinese glyphs on this machine";
    }
    void TearDown() override { Font::SetGame(nullptr); }  // other tests measure by the estimate
};

// Wrapping trusts the advances; a glyph whose ink reached past its advance
// would spill out of a box the layout filled exactly.
TEST_F(GameFontTest, EveryGlyphsInkStaysWithinTheAdvanceTheLayoutCounts) {
    const Font& font = *Font::Game();
    for (char32_t code : std::u32string_view(U"Hello, World! iiWWmm 0123 开始游戏第次运行目标。")) {
        GlyphBitmap bitmap;
        ASSERT_TRUE(font.Render(code, 32, bitmap)) << static_cast<int>(code);
        EXPECT_TRUE(font.HasGlyph(code)) << static_cast<int>(code);
        if (bitmap.width == 0) continue;
        EXPECT_GE(bitmap.left, -2) << static_cast<int>(code);
        EXPECT_LE(static_cast<float>(bitmap.left + bitmap.width), font.Advance(code, 32) + 2) << static_cast<int>(code);
    }
}

TEST_F(GameFontTest, TheLayoutMeasuresWithTheFontOnceItIsLoaded) {
    const Font& font = *Font::Game();
    EXPECT_FLOAT_EQ(TextMetrics::LineWidth("iW开", 20), font.Advance(U'i', 20) + font.Advance(U'W', 20) + font.Advance(U'开', 20));
    EXPECT_LT(TextMetrics::LineWidth("iiii", 20), 0.7f * 4 * 0.55f * 20);  // narrower than the estimate
    EXPECT_NEAR(TextMetrics::LineWidth("开始", 20), 40, 2);
    // "iiii iiii" fits on one line by the font, where the estimate wraps it.
    float width = TextMetrics::LineWidth("iiii iiii", 20);
    EXPECT_EQ(TextMetrics::WrapLines("iiii iiii", 20, width).size(), 1u);
    Font::SetGame(nullptr);
    EXPECT_EQ(TextMetrics::WrapLines("iiii iiii", 20, width).size(), 2u);
}

}  // namespace

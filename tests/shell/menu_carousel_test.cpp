// The menus' carousels as the scenes build them: the first item in the
// centre at full size, the arrows moving one item on, a swipe gliding to the
// item nearest the centre, and the gun screen choosing the gun in its centre.

#include "shell/gun_selection/ui_magnify_scroller.h"

#include "platform/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/prefs.h"
#include "platform/ui/scroll_rect.h"
#include "structure/characters/object_model/character.h"
#include "structure/game_manager/game_manager.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Keelwork::GameStructure::GameManager;

class MenuCarouselTest : public ::testing::Test {
protected:
    MenuCarouselTest() { Engine::Prefs::Open(_dir.Path() / "prefs.db"); }
    ~MenuCarouselTest() override { Engine::Prefs::Close(); }

    UIMagnifyScroller* Open(const char* scene) {
        EXPECT_TRUE(Engine::SceneManager::LoadScene(scene));
        Seconds(0.1f);
        return Engine::FindObjectOfType<UIMagnifyScroller>();
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) _world.Step(1.0f / 60);
    }
    static float Scale(UIMagnifyScroller& carousel, int element) {
        return carousel._arrayOfElements[static_cast<std::size_t>(element)]->GetTransform().LocalScale().x;
    }

    TempDir _dir;
    Engine::World _world;
};

TEST_F(MenuCarouselTest, ALevelMenuStartsOnItsFirstLevelAndTheArrowsMoveOneOn) {
    UIMagnifyScroller* carousel = Open("Menu1");
    ASSERT_NE(carousel, nullptr);
    ASSERT_EQ(carousel->elementLength, 5);
    EXPECT_EQ(carousel->GetResults(), 1);
    EXPECT_FLOAT_EQ(Scale(*carousel, 0), 1);
    EXPECT_FLOAT_EQ(Scale(*carousel, 1), 0.7f);
    carousel->ScrollNext();
    Seconds(4);
    EXPECT_EQ(carousel->GetResults(), 2);
    EXPECT_NEAR(Scale(*carousel, 1), 1, 0.01f);
    EXPECT_FALSE(carousel->IsButtonScroll()) << "arrived, it follows the player's swipe";
}

TEST_F(MenuCarouselTest, ASwipeGlidesToTheItemNearestTheCentre) {
    UIMagnifyScroller* carousel = Open("ThemeMenu");
    ASSERT_NE(carousel, nullptr);
    Seconds(1);
    auto* view = carousel->GetComponent<Engine::ScrollRect>();
    const float width = carousel->_arrayOfElements[0]->GetComponent<Engine::RectTransform>()->Rect().width;
    view->ScrollBy({-0.7f * width, 0});  // most of the way to the second theme
    Seconds(4);
    EXPECT_EQ(carousel->GetResults(), 2);
    EXPECT_NEAR(Scale(*carousel, 1), 1, 0.01f);
    view->ScrollBy({0.3f * width, 0});  // not far enough to go back
    Seconds(4);
    EXPECT_EQ(carousel->GetResults(), 2);
}

TEST_F(MenuCarouselTest, TheGunScreenChoosesTheGunInItsCentre) {
    UIMagnifyScroller* carousel = Open("GunSelect");
    ASSERT_NE(carousel, nullptr);
    ASSERT_EQ(carousel->elementLength, 5);
    carousel->ScrollPrev();
    Seconds(5);
    EXPECT_EQ(carousel->GetResults(), 5) << "before the first comes the last";
    EXPECT_EQ(GameManager::Instance()->Characters().Selected()->Number(), 5);
}

}  // namespace

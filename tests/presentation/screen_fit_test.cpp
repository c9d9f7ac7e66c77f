// Every screen keeps its elements on the screen at 16:9, 4:3, 21:9 and a
// small window: nothing drawn lies outside it, the game-over screen included.
// What a scroll view scrolls may lie beyond it; the view itself may not.

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "platform/ui/scroll_rect.h"
#include "shell/game_over/game_over.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads each listed scene, gives the screen four sizes in turn and checks that the rectangles of
// active graphics on screen-space canvases lie within it. Graphics below a scroll view's content
// are left out, as scrolling can bring them into view. A few steps run after each resize, so that
// the layout has followed before anything is measured.
struct Screen {
    int width, height;
};

class ScreenFitTest : public ::testing::TestWithParam<const char*> {
protected:
    ScreenFitTest() { Engine::Prefs::Open(_dir.Path() / "prefs.db"); }
    // Closes the store before _dir is destroyed, as members go only after this body has run.
    ~ScreenFitTest() override { Engine::Prefs::Close(); }
    static bool Scrolls(const Engine::GameObject& object) {
        // Starts at the parent and asks of each ancestor whether it is the content of a scroll
        // view. The view's own graphics are not below its content, so they are still checked.
        for (Engine::GameObject* at = object.Parent(); at; at = at->Parent())
            if (auto* view = at->GetComponentInParent<Engine::ScrollRect>();
                view && view->Content.Get() == at->GetComponent<Engine::RectTransform>())
                return true;
        return false;
    }
    TempDir _dir;
};

TEST_P(ScreenFitTest, EveryGraphicStaysOnScreen) {
    Engine::World world;
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GetParam()));
    world.Step(1.0f / 60);
    // A level shows its game-over screen too, the largest panel of the game.
    if (GameOver* screen = GameOver::Instance()) screen->Show(true);
    for (Screen screen : {Screen{1280, 720}, Screen{1024, 768}, Screen{2560, 1080}, Screen{800, 600}}) {
        Engine::Screen::SetSize(screen.width, screen.height);
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
        for (Engine::Graphic* graphic : Engine::FindObjectsOfType<Engine::Graphic>()) {
            Engine::Canvas* canvas = graphic->GetCanvas();
            if (!graphic->GetGameObject().ActiveInHierarchy() || !canvas || !canvas->IsScreenSpace() ||
                Scrolls(graphic->GetGameObject()))
                continue;
            Engine::Rect r = graphic->GetRectTransform()->ScreenRect();
            // One unit of tolerance for rounding: at a width of 1280 a right edge of up to 1281
            // passes.
            const float slack = 1;
            EXPECT_TRUE(r.x >= -slack && r.y >= -slack && r.x + r.width <= screen.width + slack &&
                        r.y + r.height <= screen.height + slack)
                << GetParam() << " at " << screen.width << "x" << screen.height << ": '" << graphic->Name()
                << "' spans " << r.x << "," << r.y << " to " << r.x + r.width << "," << r.y + r.height;
        }
    }
}

// Scene names double as test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         ::testing::Values("MainMenu", "Store", "ThemeMenu", "Menu1", "Menu2", "GunSelect", "LoadingScene",
                                           "Level1"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

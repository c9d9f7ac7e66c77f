#include "apps/desktop/desktop_app.h"

#include "apps/desktop/advert_overlay.h"
#include "apps/desktop/audio_output.h"
#include "apps/desktop/camera_view.h"
#include "apps/desktop/input_feed.h"
#include "apps/desktop/scene_renderer.h"
#include "apps/desktop/screenshot.h"
#include "apps/desktop/texture_cache.h"
#include "apps/desktop/ui_painter.h"
#include "apps/desktop/window.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/resources.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace Desktop {
namespace {

// A stall (a breakpoint, a dragged window) must not fling the game forward.
constexpr float kMaxFrameSeconds = 0.1f;
// Screenshot runs step a fixed time so that the picture repeats.
constexpr float kScreenshotFrameSeconds = 1.0f / 60;

class WallClock {
public:
    float Lap() {
        Uint64 now = SDL_GetPerformanceCounter();
        float seconds = static_cast<float>(now - _last) / static_cast<float>(SDL_GetPerformanceFrequency());
        _last = now;
        return std::clamp(seconds, 0.0f, kMaxFrameSeconds);
    }

private:
    Uint64 _last = SDL_GetPerformanceCounter();
};

bool StartScene(const std::string& requested) {
    if (!requested.empty()) return Engine::SceneManager::LoadScene(requested);
    if (Engine::SceneManager::SceneList().empty()) {
        Engine::Log::Error("The scene list is empty: there is nothing to play");
        return false;
    }
    return Engine::SceneManager::LoadScene(0);
}

// Everything that needs the window's GL context, made once it exists.
class Frontend {
public:
    bool Init(Window& window, std::string& error) {
        return _scene.Init(error) && _ui.Init(window, Engine::Resources::ContentDir(), error);
    }
    void Draw(int width, int height) {
        _scene.Draw(CollectViews(), width, height);
        _ui.Draw();
        _textures.EndFrame();
    }

private:
    TextureCache _textures;
    SceneRenderer _scene{_textures};
    UiPainter _ui{_textures};
};

class Game {
public:
    explicit Game(const DesktopOptions& options) : _options(options) {
        if (options.seed) Engine::Random::Seed(*options.seed);
    }

    int Run() {
        if (!_window.Open("Zombie Shooter", _options.width, _options.height)) {
            Engine::Log::Error("zombie: {}", _window.Error());
            return kExitNoGraphics;
        }
        std::string error;
        _frontend = std::make_unique<Frontend>();
        if (!_frontend->Init(_window, error)) {
            Engine::Log::Error("zombie: the renderer cannot start: {}", error);
            return kExitNoGraphics;
        }
        Engine::Screen::SetDpi(_window.Dpi());
        _input = std::make_unique<InputFeed>(_window.Handle());
        _audio.Open();
        if (!StartScene(_options.scene)) return 1;
        int result = Loop();
        Engine::Application::Quit();  // OnApplicationQuit, once, however the loop ended
        // Like a phone app closed by its player, what was set is kept.
        Engine::Prefs::Save();
        return result;
    }

private:
    int Loop() {
        WallClock clock;
        bool screenshot = !_options.screenshot.empty();
        for (int frame = 1;; ++frame) {
            if (!_input->Pump()) Engine::Application::Quit();
            if (Engine::Application::IsQuitting()) return 0;
            float seconds = clock.Lap();
            UpdateScreen();
            _world.Step(screenshot ? kScreenshotFrameSeconds : seconds);
            if (Engine::Application::IsQuitting()) return 0;
            _audio.Submit(Engine::AudioSystem::Current().Voices());
            _input->SyncCursor();
            _frontend->Draw(_window.Width(), _window.Height());
            if (frame == _options.frames) return screenshot ? Screenshot() : 0;
            _window.Present();
        }
    }

    // The window is the game's screen; a wide one is held like a phone on its side.
    void UpdateScreen() {
        int width = _window.Width(), height = _window.Height();
        Engine::Screen::SetSize(width, height);
        Engine::Screen::SetOrientation(width >= height ? Engine::DeviceOrientation::LandscapeLeft
                                                       : Engine::DeviceOrientation::Portrait);
    }

    int Screenshot() { return WriteScreenshot(_options.screenshot, _window.Width(), _window.Height()) ? 0 : 1; }

    const DesktopOptions& _options;
    Engine::World _world;
    AdvertOverlay _adverts;  // the host of the game's adverts, over every scene
    Window _window;
    std::unique_ptr<Frontend> _frontend;  // needs the window's GL context
    std::unique_ptr<InputFeed> _input;
    AudioOutput _audio;
};

void OpenPreferences(const DesktopOptions& options) {
    if (!options.dataDir.empty()) Engine::DataDir::SetPath(options.dataDir);
    Engine::DataDir::Ensure();
    Engine::Prefs::OpenDefault();
}

}  // namespace

int RunDesktopGame(const DesktopOptions& options) {
    OpenPreferences(options);
    Game game(options);
    return game.Run();
}

}  // namespace Desktop

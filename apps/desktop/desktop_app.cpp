#include "apps/desktop/desktop_app.h"

#include "apps/desktop/advert_overlay.h"
#include "apps/desktop/app_lifecycle.h"
#include "apps/desktop/audio_output.h"
#include "apps/desktop/camera_view.h"
#include "apps/desktop/controller_feed.h"
#include "apps/desktop/frame_pacer.h"
#include "apps/desktop/help_overlay.h"
#include "apps/desktop/input_feed.h"
#include "apps/desktop/key_map.h"
#include "apps/desktop/level_ender.h"
#include "apps/desktop/scene_check.h"
#include "apps/desktop/scene_renderer.h"
#include "apps/desktop/screenshot.h"
#include "apps/desktop/texture_cache.h"
#include "apps/desktop/ui_painter.h"
#include "apps/desktop/window.h"
#include "apps/desktop/window_keys.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/data_dir.h"
#include "platform/display_settings.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "presentation/localisation/localise_text.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace Desktop {
namespace {

// A stall (a breakpoint, a dragged window) must not fling the game forward.
constexpr float kMaxFrameSeconds = 0.1f;
// Screenshot runs step a fixed time so that the picture repeats.
constexpr float kScreenshotFrameSeconds = 1.0f / 60;
// Out of sight the game only listens for the window coming back.
constexpr int kIdleWaitMilliseconds = 100;

double SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

class WallClock {
public:
    float Lap() {
        double now = SecondsNow();
        auto seconds = static_cast<float>(now - _last);
        _last = now;
        return std::clamp(seconds, 0.0f, kMaxFrameSeconds);
    }

private:
    double _last = SecondsNow();
};

// Everything that needs the window's GL context, made once it exists.
class Frontend {
public:
    bool Init(Window& window, std::string& error) {
        return _scene.Init(error) && _ui.Init(window, error);
    }
    void Draw(int width, int height, const HelpOverlay& help) {
        CollectViews(_views, _cameras);
        _scene.Draw(_views, width, height);
        _ui.Draw(help);
        _textures.EndFrame();
    }

private:
    TextureCache _textures;
    SceneRenderer _scene{_textures};
    UiPainter _ui{_textures};
    std::vector<CameraView> _views;  // this frame's, storage kept
    std::vector<Engine::Camera*> _cameras;
};

// The window's title is the game's name in the player's language.
std::string GameTitle() {
    return Keelwork::Localisation::LocaliseText::Get("Game.Name", std::nullopt, true).value_or("Zombie Breakout");
}

class Game {
public:
    explicit Game(const DesktopOptions& options) : _options(options) {
        if (options.seed) Engine::Random::Seed(*options.seed);
        if (options.fullscreen) Engine::DisplaySettings::SetFullscreen(true);
    }
    ~Game() { Engine::SetKeyDisplayNames({}); }

    int Run() {
        if (int problem = CheckStartScene(_options.scene)) return problem;
        if (!OpenWindow()) return kExitNoGraphics;
        Engine::Screen::SetDpi(_window.Dpi());
        Engine::SetKeyDisplayNames(LayoutKeyName);
        _input = std::make_unique<InputFeed>(_window.Handle());
        _controllers = std::make_unique<ControllerFeed>();
        _audio.Open();
        if (!StartScene()) return 1;
        int result = Loop();
        LogFrameRate();
        _levelEnder.ReportUnused();
        Engine::Application::Quit();  // OnApplicationQuit, once, however the loop ended
        // Like a phone app closed by its player, what was set is kept.
        Engine::Prefs::Save();
        return result;
    }

private:
    bool OpenWindow() {
        Window::Settings settings{_options.width, _options.height, Engine::DisplaySettings::Fullscreen(),
                                  _options.hidden};
        if (!_window.Open(GameTitle(), settings)) {
            Engine::Log::Error("zombie: {}", _window.Error());
            return false;
        }
        std::string error;
        _frontend = std::make_unique<Frontend>();
        if (!_frontend->Init(_window, error)) {
            Engine::Log::Error("zombie: the renderer cannot start: {}", error);
            return false;
        }
        return true;
    }

    // Loaded before the first frame, so that frame already runs the scene.
    bool StartScene() {
        return _world.OpenScene(_options.scene.empty() ? Engine::SceneManager::SceneList().front() : _options.scene);
    }

    int Loop() {
        WallClock clock;
        bool screenshot = !_options.screenshot.empty();
        bool counted = _options.frames > 0;  // a run of so many frames plays them all, seen or not
        for (int frame = 1;;) {
            PumpEvents();
            if (_lifecycle.QuitRequested()) Engine::Application::Quit();
            if (Engine::Application::IsQuitting()) return 0;
            FollowSettings();
            // The first frame loads the scene, seen or not.
            if (frame > 1 && _lifecycle.OutOfSight() && !counted) {
                Idle();
                continue;
            }
            if (!StepAndDraw(screenshot ? kScreenshotFrameSeconds : clock.Lap(), frame == 1)) return 0;
            if (frame++ == _options.frames) return screenshot ? Screenshot() : 0;
            _window.Present();
            if (frame == 2) Engine::Log::Info("First frame shown {:.0f} ms after the start", (SecondsNow() - _started) * 1000);
            Pace();
        }
    }

    // False when the frame ended the game.
    bool StepAndDraw(float seconds, bool first) {
        _audio.SetPaused(false);
        UpdateScreen();
        _world.Step(seconds);
        _levelEnder.AfterFrame();
        if (first) _lifecycle.Start(_window.IsOutOfSight());
        if (Engine::Application::IsQuitting()) return false;
        const Engine::AudioSystem& sound = Engine::AudioSystem::Current();
        sound.Voices(_voices);
        _audio.Submit(_voices, sound.Listener(), seconds);
        _input->SyncCursor();
        _frontend->Draw(_window.Width(), _window.Height(), _help);
        ++_framesDrawn;
        return true;
    }

    void LogFrameRate() const {
        double seconds = SecondsNow() - _started;
        Engine::Log::Info("Drew {} frames in {:.1f} s ({:.1f} a second)", _framesDrawn, seconds,
                          seconds > 0 ? _framesDrawn / seconds : 0.0);
    }

    void PumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            _lifecycle.Feed(event);
            _input->Feed(event);
            _controllers->Feed(event);
            if (event.type == SDL_KEYDOWN && !event.key.repeat) OnKeyDown(event.key.keysym);
        }
    }

    void OnKeyDown(const SDL_Keysym& key) {
        switch (WindowKeyOf(key)) {
            case WindowKey::ToggleFullscreen: Engine::DisplaySettings::SetFullscreen(!_window.IsFullscreen()); break;
            case WindowKey::ToggleHelp: _help.Toggle(); break;
            case WindowKey::None: break;
        }
    }

    // Display choices made since the last frame (here, or in the settings window).
    void FollowSettings() {
        std::uint64_t revision = Engine::DisplaySettings::Revision();
        if (revision == _settingsRevision) return;
        _settingsRevision = revision;
        _window.SetFullscreen(Engine::DisplaySettings::Fullscreen());
        int cap = Engine::DisplaySettings::FrameCap();
        bool vsync = _window.SetVsync(cap != Engine::DisplaySettings::kUncapped);
        // A display no faster than the cap is held to it by vsync alone; the
        // clock on top would only make frames miss their refresh now and then.
        int refresh = _window.RefreshRate();
        bool vsyncHolds = vsync && refresh > 0 && refresh <= cap;
        _pacer.SetCap(vsyncHolds ? Engine::DisplaySettings::kUncapped : cap);
        std::string shown = cap == 0 ? std::string("uncapped") : fmt::format("up to {} a second", cap);
        if (vsync) shown += refresh > 0 ? fmt::format(", vsync on a {} Hz display", refresh) : ", vsync on";
        Engine::Log::Info("Frames: {}", shown);
    }

    void Idle() {
        _audio.SetPaused(true);
        SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
    }

    void Pace() {
        double wait = _pacer.Wait(SecondsNow());
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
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
    std::unique_ptr<ControllerFeed> _controllers;
    AudioOutput _audio;
    AppLifecycle _lifecycle;
    FramePacer _pacer;
    HelpOverlay _help;
    LevelEnder _levelEnder{_options.end};
    std::vector<Engine::AudioVoice> _voices;  // this frame's, storage kept
    std::uint64_t _settingsRevision = ~std::uint64_t{0};
    double _started = SecondsNow();
    long _framesDrawn = 0;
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

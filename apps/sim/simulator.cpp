#include "apps/sim/simulator.h"

#include "apps/sim/name_suggestions.h"
#include "apps/sim/script_runner.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/ui/font.h"
#include "presentation/localisation/localise_text.h"

#include <algorithm>
#include <iostream>

Simulator::Simulator(const SimOptions& options) : _dt(options.dt), _autopilot(options.seed, std::cout) {
    if (!options.dataDir.empty()) Engine::DataDir::SetPath(options.dataDir);
    Engine::Prefs::OpenDefault();
    // Each simulator is a new start of the game: the language comes from this
    // start's preferences and device, not from a simulator run before it.
    Keelwork::Localisation::LocaliseText::ClearDictionaries();
    Engine::Random::Seed(options.seed);
    Engine::Font::LoadGameFont();  // the desktop's font, so texts lay out as they would there
    Engine::Time::SetFixedDeltaTime(std::min(_dt, 0.02f));
    Open(options.scene);
    _autopilot.SetOn(options.autopilot);
}

Simulator::~Simulator() {
    if (!Engine::Application::IsQuitting()) Engine::Application::Quit();
}

// Without a scene list there is nothing to play, so the run stops there.
void Simulator::Open(const std::string& scene) {
    const auto& scenes = Engine::SceneManager::SceneList();
    if (scenes.empty()) {
        auto file = Engine::Resources::ContentDir() / "Scenes" / "SceneList.json";
        _openError = file.string() + ": the scene list is missing, broken or empty; there is nothing to play";
        Engine::Log::Error("{}", _openError);
        return;
    }
    std::string first = scene.empty() ? scenes.front() : scene;
    if (std::find(scenes.begin(), scenes.end(), first) == scenes.end()) {
        _openError = "--scene: unknown scene '" + first + "'" + SuggestNames(first, scenes);
        return;
    }
    if (!_world.OpenScene(first)) _openError = "--scene: scene '" + first + "' could not be opened";
}

void Simulator::StepFrames(long count) {
    for (long i = 0; i < count && !Engine::Application::IsQuitting(); ++i) {
        _autopilot.BeforeFrame(_dt);
        _world.Step(_dt);
        _autopilot.AfterFrame();
    }
}

bool Simulator::PlayOneLevel(long count) {
    const int ends = _autopilot.LevelEnds();
    for (long i = 0; i < count && _autopilot.LevelEnds() == ends && !Engine::Application::IsQuitting(); ++i) StepFrames(1);
    return _autopilot.LevelEnds() > ends;
}

int Simulator::RunScript(std::istream& script, std::ostream& out, std::ostream& err) {
    _autopilot.SetOutput(out);
    ScriptRunner runner(*this, out, err);
    const int exitCode = runner.Run(script);
    _autopilot.SetOutput(std::cout);  // `out` may not outlive the script
    return exitCode;
}

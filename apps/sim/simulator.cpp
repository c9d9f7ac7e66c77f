#include "apps/sim/simulator.h"

#include "apps/sim/script_runner.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/prefs.h"

Simulator::Simulator(const SimOptions& options) : _dt(options.dt) {
    if (!options.dataDir.empty()) Engine::DataDir::SetPath(options.dataDir);
    Engine::Prefs::OpenDefault();
    Engine::Random::Seed(options.seed);
    Engine::Time::SetFixedDeltaTime(std::min(_dt, 0.02f));
    const auto& scenes = Engine::SceneManager::SceneList();
    std::string first = !options.scene.empty() ? options.scene : scenes.empty() ? std::string() : scenes.front();
    if (!first.empty()) _opened = _world.OpenScene(first);
}

Simulator::~Simulator() {
    if (!Engine::Application::IsQuitting()) Engine::Application::Quit();
}

void Simulator::StepFrames(long count) {
    for (long i = 0; i < count && !Engine::Application::IsQuitting(); ++i) _world.Step(_dt);
}

int Simulator::RunScript(std::istream& script, std::ostream& out, std::ostream& err) {
    ScriptRunner runner(*this, out, err);
    return runner.Run(script);
}

int Simulator::RunFree(std::optional<long> frames) {
    while (!Engine::Application::IsQuitting() && (!frames || *frames > 0)) {
        _world.Step(_dt);
        if (frames) --*frames;
    }
    return 0;
}

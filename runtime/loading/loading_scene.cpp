/*
 * Changes scene by way of a loading scene. Load stores the scene being left, the target and the
 * wait time in the current world's LoadingState, then starts loading the scene called SceneName,
 * where LoadingSceneProgress reads them and loads the target.
 */
#include "platform/loading.h"

#include "platform/engine/scene_manager.h"
#include "platform/log.h"
#include "runtime/loading/loading_state.h"

namespace Engine::LoadingScene {
namespace {

LoadingState& State() { return World::Current().Get<LoadingState>(); }

// "Menu \r\n" becomes "Menu"; blanks in front stay, and text of blanks alone gives an empty view.
std::string_view TrimTrailingBlanks(std::string_view text) {
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

bool Load(std::string_view targetScene, float waitSeconds) {
    // Checked here: once in the loading scene an unknown target would strand the player there.
    if (SceneManager::BuildIndexOf(targetScene) < 0) {
        Log::Error("Scene '{}' couldn't be loaded because it is not in the scene list", targetScene);
        return false;
    }
    LoadingState& state = State();
    state.previous = SceneManager::ActiveScene().name;
    state.target = std::string(targetScene);
    state.wait = waitSeconds;
    return SceneManager::LoadSceneAsync(SceneName) != nullptr;
}

bool LoadPrevious(float waitSeconds) {
    std::string_view previous = TrimTrailingBlanks(State().previous);
    if (previous.empty()) {
        Log::Error("There is no previous scene to load");
        return false;
    }
    // The copy is needed: the trimmed view points into the stored previous name, which Load
    // overwrites before it reads its target.
    return Load(std::string(previous), waitSeconds);
}

const std::string& TargetScene() { return State().target; }
const std::string& PreviousScene() { return State().previous; }
float WaitTime() { return State().wait; }

}  // namespace Engine::LoadingScene

/*
 * Checks the requested start scene against the scene list and turns the outcome into an exit code.
 * An unknown name is answered with the suggestions from CloseNames, or with the whole list when
 * nothing comes close.
 */
#include "apps/desktop/scene_check.h"

#include "apps/desktop/desktop_options.h"
#include "platform/engine/scene_manager.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "runtime/common/close_names.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdio>

namespace Desktop {

int CheckStartScene(const std::string& requested) {
    const auto& scenes = Engine::SceneManager::SceneList();
    if (scenes.empty()) {
        Engine::Log::Error("zombie: {} is missing, broken or empty: there is no scene to start",
                           (Engine::Resources::ContentDir() / "Scenes" / "SceneList.json").string());
        return 1;
    }
    // An empty request passes because the list is known to have a first scene by now. Index 0 is a
    // valid scene; only a negative index means the name is unknown.
    if (requested.empty() || Engine::SceneManager::BuildIndexOf(requested) >= 0) return 0;
    std::vector<std::string> close = Engine::CloseNames(requested, scenes);
    std::string line = close.empty() ? fmt::format("zombie: --scene: '{}' is not a scene; the scenes are {}", requested,
                                                   fmt::join(scenes, ", "))
                                     : fmt::format("zombie: --scene: '{}' is not a scene; did you mean {}?", requested,
                                                   fmt::join(close, ", "));
    std::fprintf(stderr, "%s\n", line.c_str());
    return kExitBadOption;
}

}  // namespace Desktop

#pragma once
// Loads scene files from content/Scenes at the end of the frame that asks.

#include "platform/engine/scene_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct WorldState;

class SceneLoader {
public:
    explicit SceneLoader(WorldState& world);

    void SetSceneList(std::vector<std::string> names) { _sceneList = std::move(names); }
    const std::vector<std::string>& SceneList();
    int BuildIndexOf(std::string_view name);
    const Scene& Active() const { return _active; }

    bool Request(std::string_view name);
    std::shared_ptr<AsyncOperation> RequestAsync(std::string_view name);
    // At the end of a frame: advances asynchronous loads and switches scene.
    void ApplyPendingLoad();

private:
    void LoadNow(const std::string& name);
    void UnloadCurrent();
    void BuildFromFile(const std::string& name);

    WorldState& _world;
    std::vector<std::string> _sceneList;
    bool _listLoaded = false;
    Scene _active;
    std::string _pending;
    std::shared_ptr<AsyncOperation> _async;
    std::string _asyncTarget;
};

}  // namespace Engine

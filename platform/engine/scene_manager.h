#pragma once
// Scenes in build order, loaded by name at the end of the frame that asks
// (the caller keeps running), or asynchronously with a progress value.
// Objects kept across loads survive; the rest are destroyed with their
// OnDisable/OnDestroy. An unknown name logs an error and the scene stays.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return buildIndex >= 0; }
};

class AsyncOperation {
public:
    // The progress at which the scene is loaded; it takes over at the end of
    // the frame after the one that reached it.
    static constexpr float ReadyProgress = 0.9f;

    float Progress() const { return _progress; }  // 0..1
    bool IsDone() const { return _done; }
    // Loaded: the new scene takes over at the end of this frame or the next,
    // so what the old scene shows now is one of its last pictures.
    bool IsReady() const { return _done || _progress >= ReadyProgress; }

private:
    friend class SceneLoader;
    float _progress = 0;
    bool _readyShown = false;
    bool _done = false;
};

namespace SceneManager {

// The build list; index 0 opens first.
void SetSceneList(std::vector<std::string> names);
const std::vector<std::string>& SceneList();
int BuildIndexOf(std::string_view name);  // -1 when unknown

Scene ActiveScene();
bool LoadScene(std::string_view name);  // false (and an error log) when unknown
bool LoadScene(int buildIndex);
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);  // null when unknown

}  // namespace SceneManager
}  // namespace Engine

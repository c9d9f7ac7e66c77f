/*
 * Switches the world from one scene to another at a point the frame chooses, not at the moment of
 * asking. Request and RequestAsync check the name against the scene list and record the target;
 * ApplyPendingLoad later hands it to LoadNow, which clears the old objects, builds the new ones
 * and tells the subsystems. A plain request switches at the next ApplyPendingLoad, while an
 * asynchronous one first climbs in progress over several calls. The SceneManager functions forward
 * to the loader of the current world state.
 */
#include "runtime/scene/scene_loader.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/resources_json.h"
#include "runtime/core/destruction.h"
#include "runtime/core/world_state.h"
#include "runtime/resources/resource_lookup.h"
#include "runtime/scene/scene_file.h"
#include "runtime/scene/tree_copy.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {
namespace {

// An asynchronous load shows progress over a few frames before it switches.
constexpr float kAsyncProgressPerFrame = 0.3f;

// Gives nullopt both when the text cannot be read and when it does not parse; only the second case
// is logged here, so callers add their own message.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    std::optional<std::string> text = ResourceLookup::ReadText(file);
    if (!text) return std::nullopt;
    std::string error;
    auto document = ParseJson(*text, error);
    if (!document) Log::Error("{} is not valid JSON: {}", file.string(), error);
    return document;
}

}  // namespace

SceneLoader::SceneLoader(WorldState& world) : _world(world) {}

const std::vector<std::string>& SceneLoader::SceneList() {
    // A list given through SetSceneList wins, because the file is read only while the list is
    // empty. The flag is set before reading, so a missing file is tried and warned about once, not
    // on every lookup.
    if (!_listLoaded && _sceneList.empty()) {
        _listLoaded = true;
        auto file = Resources::ContentDir() / "Scenes" / "SceneList.json";
        if (auto list = ReadJsonFile(file); list && list->is_array()) {
            // Entries that are not strings are skipped and take no index: ["A", 5, "B"] gives A
            // index 0 and B index 1.
            for (const auto& name : *list)
                if (name.is_string()) _sceneList.push_back(name.get<std::string>());
        } else {
            Log::Warning("No scene list at {}", file.string());
        }
    }
    return _sceneList;
}

// Returns -1 for an unlisted name, which both request methods use as their test. A name listed
// twice gets its first index.
int SceneLoader::BuildIndexOf(std::string_view name) {
    const auto& list = SceneList();
    auto found = std::find(list.begin(), list.end(), name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool SceneLoader::Request(std::string_view name) {
    if (BuildIndexOf(name) < 0) {
        Log::Error("Scene '{}' couldn't be loaded because it is not in the scene list", std::string(name));
        return false;
    }
    // One slot, so a later request before the switch replaces an earlier one.
    _pending = std::string(name);
    return true;
}

// An unlisted name returns null and leaves an operation already under way untouched.
std::shared_ptr<AsyncOperation> SceneLoader::RequestAsync(std::string_view name) {
    if (BuildIndexOf(name) < 0) {
        Log::Error("Scene '{}' couldn't be loaded because it is not in the scene list", std::string(name));
        return nullptr;
    }
    // A newer load replaces a pending one; the old one ends, so nobody waits on it for ever.
    if (_async) _async->_done = true;
    _async = std::make_shared<AsyncOperation>();
    _asyncTarget = std::string(name);
    return _async;
}

void SceneLoader::ApplyPendingLoad() {
    if (_async) {
        if (_async->_progress < AsyncOperation::ReadyProgress) {
            _async->_progress = std::min(AsyncOperation::ReadyProgress, _async->_progress + kAsyncProgressPerFrame);
        } else if (!_async->_readyShown) {
            // One whole frame at ready, so the old scene can show it (a full bar) before it goes.
            _async->_readyShown = true;
        } else {
            // Moving the operation out empties _async before the load, so a RequestAsync made by
            // waking objects starts a fresh operation instead of ending this one. Done is set
            // after LoadNow, so whoever waits on it finds the new scene built.
            auto finished = std::move(_async);
            LoadNow(_asyncTarget);
            finished->_progress = 1;
            finished->_done = true;
        }
    }
    // Runs after the asynchronous branch, so when both fall due in one call the plainly requested
    // scene is the one left active.
    if (!_pending.empty()) {
        // The slot is emptied before loading, so a request made while the new scene wakes survives
        // until the next call. A moved-from string has no guaranteed content, hence the explicit
        // clear.
        std::string name = std::move(_pending);
        _pending.clear();
        LoadNow(name);
    }
}

// The order matters: the load time and the active scene are set before BuildFromFile, because that
// wakes objects which may ask for either. Subsystems hear SceneLoaded after the roots have been
// released.
void SceneLoader::LoadNow(const std::string& name) {
    UnloadCurrent();
    _world.time.levelLoadTime = _world.time.now;
    _active = {name, BuildIndexOf(name)};
    BuildFromFile(name);
    _world.ForEachSubsystem([](Subsystem& s) { s.SceneLoaded(); });
}

// Subsystems are told first, while the old objects still exist. Pending destruction is flushed
// before the walk, and the purge comes after the trees have been marked.
void SceneLoader::UnloadCurrent() {
    _world.ForEachSubsystem([](Subsystem& s) { s.SceneUnloading(); });
    Destruction::Flush(_world);
    // The index and the size read again on each pass keep the walk valid if destroying a tree adds
    // objects to the list.
    for (std::size_t i = 0; i < _world.objects.size(); ++i) {
        GameObject& object = *_world.objects[i];
        // Roots alone are tested, so a child follows its root whatever its own keep flag says.
        // Templates stay, since LoadTemplate caches them across scenes.
        if (!object.Parent() && !object.IsDestroyed() && !object.KeepAcrossLoads() && !object.IsTemplate())
            Destruction::DestroyTree(object);
    }
    Destruction::Purge(_world);
}

// An unreadable or malformed file does not undo the switch: the old scene is already gone and the
// new one is active, just without objects of its own.
void SceneLoader::BuildFromFile(const std::string& name) {
    auto file = Resources::ContentDir() / "Scenes" / (name + ".json");
    auto document = ReadJsonFile(file);
    if (!document) {
        Log::Warning("Scene '{}' has no readable file at {}; it starts empty", name, file.string());
        return;
    }
    if (!document->is_object() || !document->contains("objects")) {
        Log::Error("{}: a scene file needs an 'objects' list; it starts empty", file.string());
        return;
    }
    // BuildObjects returns after the whole list is made, so the first root to wake can already
    // find the objects of the others.
    for (GameObject* root : SceneFile::BuildObjects((*document)["objects"], file.string())) ReleaseStaged(*root);
}

namespace SceneManager {

void SetSceneList(std::vector<std::string> names) { CurrentState().scenes->SetSceneList(std::move(names)); }
const std::vector<std::string>& SceneList() { return CurrentState().scenes->SceneList(); }
int BuildIndexOf(std::string_view name) { return CurrentState().scenes->BuildIndexOf(name); }
Scene ActiveScene() { return CurrentState().scenes->Active(); }
bool LoadScene(std::string_view name) { return CurrentState().scenes->Request(name); }

// Turns the index into a name and goes through the same request path. With three scenes, 0 to 2
// pass and 3 is refused. If a name is listed twice, the later index ends up active as the first
// one.
bool LoadScene(int buildIndex) {
    const auto& list = SceneList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("Scene with build index {} couldn't be loaded: the list has {} scenes", buildIndex, list.size());
        return false;
    }
    return LoadScene(list[static_cast<std::size_t>(buildIndex)]);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) { return CurrentState().scenes->RequestAsync(name); }

}  // namespace SceneManager
}  // namespace Engine

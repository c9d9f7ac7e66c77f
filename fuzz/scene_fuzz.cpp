// Fuzzes scene and template files: a document with an "objects" list is
// built as a scene, anything else as a template's one object. Any bytes must
// build without a crash. One world serves every input, so the templates a
// scene names are read from content/ once, not once per input.

#include "fuzz/fuzz_support.h"
#include "platform/engine/world.h"
#include "platform/resources.h"
#include "platform/resources_json.h"
#include "runtime/core/destruction.h"
#include "runtime/core/world_state.h"
#include "runtime/scene/scene_file.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static Engine::World world;
    std::string error;
    const auto document = Engine::ParseJson(Fuzz::Text(data, size), error);
    if (!document) return 0;
    const bool isScene = document->is_object() && document->contains("objects");
    const nlohmann::json objects = isScene ? (*document)["objects"] : nlohmann::json::array({*document});
    for (Engine::GameObject* root : Engine::SceneFile::BuildObjects(objects, "fuzz"))
        Engine::Destruction::DestroyTree(*root);
    Engine::Destruction::Purge(Engine::CurrentState());
    return 0;
}

// Fuzzes item configuration files: any bytes must read into a level (the
// kind with the most fields, the common ones among them) without a crash.

#include "fuzz/fuzz_support.h"
#include "platform/resources_json.h"
#include "structure/levels/object_model/level.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string error;
    const auto document = Engine::ParseJson(Fuzz::Text(data, size), error);
    if (!document) return 0;
    Keelwork::GameStructure::Levels::ObjectModel::Level level;
    level.ReadConfiguration(*document, "fuzz");
    return 0;
}

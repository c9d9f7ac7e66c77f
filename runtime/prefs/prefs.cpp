#include "platform/prefs.h"

#include "platform/data_dir.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace Engine {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
    // The log is made first so that it outlives the store, which may report
    // a failed last save as the process ends.
    static std::unique_ptr<PreferenceStore> store = (Log::Enabled(), std::make_unique<PreferenceStore>());
    return store;
}

}  // namespace

void Prefs::Open(const std::filesystem::path& file) {
    // Close the old store first so two connections never share the file.
    Current().reset();
    Current() = std::make_unique<PreferenceStore>(file);
}

void Prefs::OpenDefault() { Open(DataDir::PrefsFile()); }

void Prefs::Close() { Current() = std::make_unique<PreferenceStore>(); }

PreferenceStore& Prefs::Store() { return *Current(); }

const char* PrefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "unknown";
}

std::string PrefValueText(const PrefValue& value) {
    return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}

}  // namespace Engine

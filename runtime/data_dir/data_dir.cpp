/*
 * Works out the folder for the game's data: a path given to SetPath wins, otherwise one is derived
 * from the environment. Path() decides afresh on each call, so a later SetPath also moves
 * PrefsFile().
 */
#include "platform/data_dir.h"

#include "platform/log.h"

#include <cstdlib>
#include <system_error>

namespace Engine::DataDir {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path dir;
    return dir;
}

// An environment variable as a path; empty when unset.
std::filesystem::path FromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path Default() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    std::filesystem::path base = FromEnv("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset and HOME=/home/u, base becomes /home/u/.local/share; with HOME
    // unset too it is the current directory.
    if (base.empty() || base.is_relative()) {
        std::filesystem::path home = FromEnv("HOME");
        base = home.empty() ? std::filesystem::current_path() : home / ".local" / "share";
    }
    return base / GameFolderName;
}

std::filesystem::path Path() { return Override().empty() ? Default() : Override(); }

// Setting an empty path removes the override, and Path() goes back to Default().
void SetPath(const std::filesystem::path& dir) { Override() = dir; }

// A folder that already exists is no error, so calling this again returns true.
bool Ensure() {
    std::error_code error;
    std::filesystem::create_directories(Path(), error);
    if (error) Log::Error("Data folder {} cannot be created: {}", Path().string(), error.message());
    return !error;
}

std::filesystem::path PrefsFile() { return Path() / "prefs.db"; }

}  // namespace Engine::DataDir

#pragma once
// The folder where this user's saved data lives (preferences, analytics):
// $XDG_DATA_HOME/zombie-shooter, else ~/.local/share/zombie-shooter, unless
// the host sets another one (the simulator's --data-dir, tests).

#include <filesystem>

namespace Engine::DataDir {

inline constexpr const char* GameFolderName = "zombie-shooter";

// The folder in use: the one given to SetPath, else Default().
std::filesystem::path Path();
// Overrides the folder; an empty path goes back to Default().
void SetPath(const std::filesystem::path& dir);
// The per-user folder from the environment.
std::filesystem::path Default();
// Creates Path() when missing; false (logged) when that is impossible.
bool Ensure();
// The preference store's file inside Path().
std::filesystem::path PrefsFile();

}  // namespace Engine::DataDir

#pragma once
// The player's display choices, kept in the preference store so they hold
// across runs. The desktop app follows them from the next frame on; the
// simulator has no window and only keeps them.
//
// Preference keys:
//   "Display.FrameCap"    int: frames per second, one of 30, 60, 120, or 0
//                         for uncapped; absent means 60
//   "Display.Fullscreen"  int 1 when the game fills the screen; absent
//                         means windowed
// Setters write the store in memory; it reaches the disk at the next save
// (the game manager saves at every pause and quit).

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine::DisplaySettings {

inline constexpr std::string_view kFrameCapKey = "Display.FrameCap";
inline constexpr std::string_view kFullscreenKey = "Display.Fullscreen";
inline constexpr int kUncapped = 0;
inline constexpr int kDefaultFrameCap = 60;
inline constexpr std::array<int, 4> kFrameCaps{30, 60, 120, kUncapped};

// The stored cap; a stored value not among kFrameCaps reads as the default (logged).
int FrameCap();
// False, with a warning, for a value not among kFrameCaps (nothing changes).
bool SetFrameCap(int framesPerSecond);

bool Fullscreen();
void SetFullscreen(bool fullscreen);

// Counts changes made through the setters, so the window can notice them
// without reading the store every frame.
std::uint64_t Revision();

}  // namespace Engine::DisplaySettings

/*
 * Keeps the frame cap and the fullscreen flag in Prefs and counts the changes made through the
 * setters. Code that applies the settings can compare Revision() with the value it saw last
 * instead of reading Prefs again.
 */
#include "platform/display_settings.h"

#include "platform/log.h"
#include "platform/prefs.h"

#include <algorithm>
#include <atomic>

namespace Engine::DisplaySettings {
namespace {

std::atomic<std::uint64_t> s_revision{0};

bool IsChoice(int framesPerSecond) {
    return std::find(kFrameCaps.begin(), kFrameCaps.end(), framesPerSecond) != kFrameCaps.end();
}

}  // namespace

int FrameCap() {
    int stored = Prefs::GetInt(kFrameCapKey, kDefaultFrameCap);
    if (IsChoice(stored)) return stored;
    Log::Warning("Display: stored frame cap {} is not one of 30, 60, 120 or 0 (uncapped); using {}", stored,
                 kDefaultFrameCap);
    // The bad value stays in Prefs, so the warning comes back on each read until SetFrameCap
    // stores a listed one.
    return kDefaultFrameCap;
}

// A refused value leaves the stored cap and the revision alone; an accepted one raises the
// revision even if the cap is the same.
bool SetFrameCap(int framesPerSecond) {
    if (!IsChoice(framesPerSecond)) {
        Log::Warning("Display: frame cap {} is not one of 30, 60, 120 or 0 (uncapped); kept {}", framesPerSecond,
                     FrameCap());
        return false;
    }
    Prefs::SetInt(kFrameCapKey, framesPerSecond);
    ++s_revision;
    return true;
}

bool Fullscreen() { return Prefs::GetInt(kFullscreenKey) == 1; }

// Like every stored flag, the key goes when the flag is back at its default.
void SetFullscreen(bool fullscreen) {
    if (fullscreen) {
        Prefs::SetInt(kFullscreenKey, 1);
    } else {
        Prefs::DeleteKey(kFullscreenKey);
    }
    ++s_revision;
}

std::uint64_t Revision() { return s_revision; }

}  // namespace Engine::DisplaySettings

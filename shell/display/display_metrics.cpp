/*
 * Derives the screen's scale and physical size from its pixels and density, going through GetDpi
 * so that a density of 0 is never a divisor.
 */
#include "shell/display/display_metrics.h"

#include "platform/camera.h"
#include "platform/engine/math.h"

namespace Keelwork::Display {

bool DisplayMetrics::IsSystemDpiAvailable() { return !Engine::Math::Approximately(Engine::Screen::Dpi(), 0); }
float DisplayMetrics::GetDpi() { return IsSystemDpiAvailable() ? Engine::Screen::Dpi() : DefaultDpi; }
float DisplayMetrics::GetScale() { return GetDpi() / 160; }
// With no density reported, 1920 pixels count as 1920 / 160 = 12 inches.
float DisplayMetrics::GetPhysicalHeight() { return static_cast<float>(Engine::Screen::Height()) / GetDpi(); }
float DisplayMetrics::GetPhysicalWidth() { return static_cast<float>(Engine::Screen::Width()) / GetDpi(); }

}  // namespace Keelwork::Display

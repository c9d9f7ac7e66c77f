#pragma once
// The screen's density and physical size. A device that reports no density
// counts as DefaultDpi.

namespace Keelwork::Display {

class DisplayMetrics {
public:
    static constexpr float DefaultDpi = 160;

    static bool IsSystemDpiAvailable();
    static float GetDpi();
    static float GetScale();           // GetDpi() / 160
    static float GetPhysicalHeight();  // inches
    static float GetPhysicalWidth();   // inches
};

}  // namespace Keelwork::Display

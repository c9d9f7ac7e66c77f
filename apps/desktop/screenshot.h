#pragma once
// Writes what the back buffer holds as a PNG (call before presenting it).

#include <string>

namespace Desktop {

bool WriteScreenshot(const std::string& path, int width, int height);

}  // namespace Desktop

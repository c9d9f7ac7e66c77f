#include "apps/desktop/screenshot.h"

#include "platform/log.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <vector>

namespace Desktop {

bool WriteScreenshot(const std::string& path, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Colour only: blending leaves alpha below 1 where see-through shapes lie.
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows run bottom-up; a PNG's run top-down.
    stbi_flip_vertically_on_write(1);
    bool written = stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
    if (written) {
        Engine::Log::Info("Screenshot written to {}", path);
    } else {
        Engine::Log::Error("Screenshot cannot be written to {}", path);
    }
    return written;
}

}  // namespace Desktop

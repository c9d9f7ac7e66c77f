#pragma once
// The font of every text on screen: a CJK face whose atlas holds the common
// simplified Chinese characters plus every character written in the
// content files, so no shipped text shows a missing-glyph box.

#include <imgui.h>

#include <filesystem>
#include <vector>

namespace Desktop {

class GameFont {
public:
    // Adds the face to the atlas (not yet built); ImGui's own font when the
    // face is missing (logged: Chinese then shows as '?').
    void Load(ImFontAtlas& atlas, const std::filesystem::path& contentDir);
    ImFont* Font() const { return _font; }
    // The size the glyphs are rasterised at; other sizes are scaled from it.
    static constexpr float kPixelSize = 32;

private:
    ImVector<ImWchar> _ranges;  // must outlive the atlas build
    ImFont* _font = nullptr;
};

}  // namespace Desktop

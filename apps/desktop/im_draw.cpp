/*
 * Lays out text and adds transformed or textured geometry to an ImGui draw list. DrawText takes
 * its lines from a static cache of wrapped texts and places them in the box by the anchor's row
 * and column. Transformed and TexturedFan work on the list's vertices directly, so they depend on
 * how ImGui appends and numbers them.
 */
#include "apps/desktop/im_draw.h"

#include "apps/desktop/game_font.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Desktop::ImDraw {
namespace {

// 0 left / top, 1 centre, 2 right / bottom.
int Column(Engine::TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
// Anchors are numbered row by row, three to a row: value 5 is row 1, column 2, the middle right.
int Row(Engine::TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

// The lines a text wraps into, kept between frames: the same texts are drawn
// every frame, and wrapping them again would allocate each time. Looked up
// by the text itself without a copy; emptied when too many texts pile up.
class WrappedLines {
public:
    // The returned lines stay valid until the next call, which may replace the entry or empty the
    // cache.
    const std::vector<std::string>& Get(std::string_view text, float fontSize, float width) {
        auto found = _cache.find(text);
        // A text has one entry, so drawing it at another size or width wraps it again and replaces
        // the old lines.
        if (found != _cache.end() && found->second.fontSize == fontSize && found->second.width == width)
            return found->second.lines;
        // Emptied before the new entry goes in; clearing afterwards would destroy the lines about
        // to be returned.
        if (_cache.size() >= kMostTexts) _cache.clear();
        Entry& entry = _cache[std::string(text)];
        entry = {fontSize, width, Engine::TextMetrics::WrapLines(text, fontSize, width)};
        return entry.lines;
    }

private:
    static constexpr std::size_t kMostTexts = 512;
    struct Entry {
        float fontSize = 0, width = 0;
        std::vector<std::string> lines;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Lookup by string_view without a copy needs both the transparent hash and equal_to<>.
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> _cache;
};

}  // namespace

ImU32 ToImColor(const Engine::Color& color) {
    return ImGui::ColorConvertFloat4ToU32({std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                                           std::clamp(color.b, 0.0f, 1.0f), std::clamp(color.a, 0.0f, 1.0f)});
}

// Lines are measured as the layout measures them, so they fit the box it made.
void DrawText(ImDrawList& list, GameFont& font, const TextBlock& block, const Engine::Rect& box, ImU32 color) {
    if (block.fontSize <= 0 || block.text.empty()) return;
    static WrappedLines wrapped;
    const std::vector<std::string>& lines = wrapped.Get(block.text, block.fontSize, block.wrap ? box.width : 0);
    float lineHeight = block.fontSize * Engine::TextMetrics::kLineHeightEm * block.lineSpacing;
    float total = lineHeight * static_cast<float>(lines.size());
    // The spare height is shared out by row: with 60 pixels to spare the text starts 0, 30 or 60
    // below the box's top. Columns do the same with each line's spare width.
    float top = box.y + (box.height - total) * 0.5f * static_cast<float>(Row(block.alignment));
    for (const std::string& line : lines) {
        float width = Engine::TextMetrics::LineWidth(line, block.fontSize);
        float left = box.x + (box.width - width) * 0.5f * static_cast<float>(Column(block.alignment));
        font.DrawLine(list, line, left, top, block.fontSize, lineHeight, color);
        top += lineHeight;
    }
}

void Transformed(ImDrawList& list, const std::function<void()>& draw,
                 const std::function<Engine::Vec2(Engine::Vec2)>& place) {
    // Kept as an index, since drawing may grow the buffer and move it in memory.
    int first = list.VtxBuffer.Size;
    draw();
    for (int i = first; i < list.VtxBuffer.Size; ++i) {
        ImVec2& pos = list.VtxBuffer[i].pos;
        Engine::Vec2 moved = place({pos.x, pos.y});
        pos = {moved.x, moved.y};
    }
}

void TexturedFan(ImDrawList& list, ImTextureID texture, const std::vector<Engine::Vec2>& points,
                 const std::vector<Engine::Vec2>& uvs, ImU32 color) {
    if (points.size() < 3) return;
    list.PushTextureID(texture);
    // Five points make 3 triangles and so 9 vertices, as corners are not shared. Each point needs
    // a UV at the same index.
    int triangles = static_cast<int>(points.size()) - 2;
    list.PrimReserve(triangles * 3, triangles * 3);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        for (int corner : {0, i, i + 1}) {
            // Read before PrimWriteVtx, which advances the counter to the next vertex.
            auto index = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
            list.PrimWriteVtx(ToIm(points[static_cast<std::size_t>(corner)]), ToIm(uvs[static_cast<std::size_t>(corner)]), color);
            list.PrimWriteIdx(index);
        }
    list.PopTextureID();
}

}  // namespace Desktop::ImDraw

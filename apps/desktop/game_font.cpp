#include "apps/desktop/game_font.h"

#include "platform/log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Desktop {
namespace {

// $ZOMBIE_FONT overrides where Debian's fonts-wqy-microhei puts it.
std::filesystem::path FontFile() {
    if (const char* overridden = std::getenv("ZOMBIE_FONT"); overridden && *overridden) return overridden;
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

bool IsTextFile(const std::filesystem::path& file) {
    auto extension = file.extension();
    return extension == ".json" || extension == ".csv" || extension == ".txt";
}

void AddContentTexts(ImFontGlyphRangesBuilder& builder, const std::filesystem::path& contentDir) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(contentDir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || !IsTextFile(it->path())) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        builder.AddText(text.str().c_str());
    }
}

}  // namespace

void GameFont::Load(ImFontAtlas& atlas, const std::filesystem::path& contentDir) {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
    AddContentTexts(builder, contentDir);
    builder.BuildRanges(&_ranges);

    std::filesystem::path file = FontFile();
    if (!std::filesystem::exists(file)) {
        Engine::Log::Error("Font {} is missing (install fonts-wqy-microhei); Chinese texts show as '?'", file.string());
        _font = atlas.AddFontDefault();
        return;
    }
    ImFontConfig config;
    config.FontNo = 0;
    // One sample per pixel keeps the atlas of thousands of glyphs small.
    config.OversampleH = 1;
    config.OversampleV = 1;
    _font = atlas.AddFontFromFileTTF(file.string().c_str(), kPixelSize, &config, _ranges.Data);
}

}  // namespace Desktop

#include "apps/desktop/help_overlay.h"

#include "presentation/localisation/localise_text.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Desktop {
namespace {

using Engine::KeyCode;
using Keelwork::Localisation::LocaliseText;

struct Control {
    const char* textKey;
    std::initializer_list<KeyCode> keys;
    const char* extraKeys;  // what is not a key of its own ("Alt+Enter", the mouse), by text key
};

const std::array<Control, 12> kControls{{
    {"Help.Move", {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}, "Help.Arrows"},
    {"Help.Look", {}, "Help.Mouse"},
    {"Help.Fire", {}, "Help.LeftButton"},
    {"Help.Aim", {}, "Help.RightButton"},
    {"Help.Reload", {KeyCode::R}, nullptr},
    {"Help.Jump", {KeyCode::Space}, nullptr},
    {"Help.Sprint", {KeyCode::LeftShift}, nullptr},
    {"Help.Lean", {KeyCode::Q, KeyCode::E}, nullptr},
    {"Help.Back", {KeyCode::Escape}, nullptr},
    {"Help.Fullscreen", {KeyCode::F11}, "Help.AltEnter"},
    {"Help.Help", {KeyCode::F1}, nullptr},
    {"Help.Controller", {}, "Help.Sticks"},
}};

std::string Text(const char* key) { return LocaliseText::Get(key).value_or(key); }

std::string KeysOf(const Control& control) {
    std::string keys;
    for (KeyCode key : control.keys) keys += (keys.empty() ? "" : " ") + Engine::KeyDisplayName(key);
    if (control.extraKeys) keys += (keys.empty() ? "" : " / ") + Text(control.extraKeys);
    return keys;
}

// The theme's panel: dark, a little see-through, with the button colour for the title.
constexpr ImU32 kPanel = IM_COL32(20, 22, 26, 220);
constexpr ImU32 kTitle = IM_COL32(0xe0, 0x6a, 0x48, 255);
constexpr ImU32 kInk = IM_COL32(240, 240, 240, 255);
constexpr ImU32 kKeys = IM_COL32(250, 210, 120, 255);
constexpr float kTextSize = 24, kTitleSize = 32, kPadding = 24, kGap = 32;

}  // namespace

std::string HelpOverlay::Title() { return Text("Help.Title"); }

std::vector<HelpOverlay::Row> HelpOverlay::Rows() {
    std::vector<Row> rows;
    for (const Control& control : kControls) rows.push_back({Text(control.textKey), KeysOf(control)});
    return rows;
}

void HelpOverlay::Toggle() {
    _visible = !_visible;
    if (!_visible) return;
    _title = Title();
    _rows = Rows();
}

void HelpOverlay::Draw(ImDrawList& list, ImFont& font, ImVec2 size) const {
    if (!_visible) return;
    float actionWidth = 0, keysWidth = 0;
    for (const Row& row : _rows) {
        actionWidth = std::max(actionWidth, font.CalcTextSizeA(kTextSize, 1e6f, 0, row.action.c_str()).x);
        keysWidth = std::max(keysWidth, font.CalcTextSizeA(kTextSize, 1e6f, 0, row.keys.c_str()).x);
    }
    float lineHeight = kTextSize * 1.4f;
    ImVec2 panel{actionWidth + kGap + keysWidth + 2 * kPadding,
                 kTitleSize * 1.6f + lineHeight * static_cast<float>(_rows.size()) + 2 * kPadding};
    ImVec2 corner{std::max(0.0f, (size.x - panel.x) / 2), std::max(0.0f, (size.y - panel.y) / 2)};
    list.AddRectFilled(corner, {corner.x + panel.x, corner.y + panel.y}, kPanel, 12);
    list.AddText(&font, kTitleSize, {corner.x + kPadding, corner.y + kPadding}, kTitle, _title.c_str());
    float y = corner.y + kPadding + kTitleSize * 1.6f;
    for (const Row& row : _rows) {
        list.AddText(&font, kTextSize, {corner.x + kPadding, y}, kInk, row.action.c_str());
        list.AddText(&font, kTextSize, {corner.x + kPadding + actionWidth + kGap, y}, kKeys, row.keys.c_str());
        y += lineHeight;
    }
}

}  // namespace Desktop

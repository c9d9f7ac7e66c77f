/*
 * Builds a table of controls from the static list kControls and draws it as a centred panel.
 * Toggle, on opening, fetches the title and has Rows read the stored bindings once and turn each
 * control into three texts: action, keys and controller. Draw then works from those kept texts
 * alone, so a binding or language changed while the panel is open shows after it is closed and
 * opened again.
 */
#include "apps/desktop/help_overlay.h"

#include "apps/desktop/game_font.h"
#include "platform/kit/kit_input.h"
#include "platform/prefs.h"
#include "presentation/localisation/localise_text.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Desktop {
namespace {

using Engine::KeyCode;
using Keelwork::Localisation::LocaliseText;

using Kit::KitAction;

// One row of the panel. The key column joins actions, desktopKeys and extraKeys in that order; the
// controller column joins the actions' pad bindings and extraController.
struct Control {
    const char* textKey;
    // An initializer_list does not own its elements; these stay valid because kControls is static.
    std::initializer_list<KitAction> actions;  // as the player has bound them
    std::initializer_list<KeyCode> desktopKeys;  // the window's own keys
    const char* extraKeys;  // what is no key of its own ("Alt+Enter", the mouse), by text key
    const char* extraController = nullptr;  // likewise on the pad (its sticks)
};

// Rows appear in this order. The array size must match the number of entries: too large a size
// would leave rows with a null textKey, which Text cannot turn into a string.
const std::array<Control, 15> kControls{{
    {"Help.Move", {KitAction::MoveForward, KitAction::MoveLeft, KitAction::MoveBack, KitAction::MoveRight}, {}, nullptr,
     "Help.LeftStick"},
    {"Help.Look", {}, {}, "Help.Mouse", "Help.RightStick"},
    {"Help.Fire", {KitAction::Fire}, {}, nullptr},
    {"Help.Aim", {KitAction::Zoom}, {}, nullptr},
    {"Help.Reload", {KitAction::Reload}, {}, nullptr},
    {"Help.Jump", {KitAction::Jump}, {}, nullptr},
    {"Help.Sprint", {KitAction::Sprint}, {}, nullptr},
    {"Help.Crouch", {KitAction::Crouch}, {}, nullptr},
    {"Help.Lean", {KitAction::LeanLeft, KitAction::LeanRight}, {}, nullptr},
    {"Help.Use", {KitAction::Use}, {}, nullptr},
    {"Help.Weapons",
     {KitAction::Weapon1, KitAction::Weapon2, KitAction::Weapon3, KitAction::Weapon4, KitAction::Weapon5}, {}, nullptr},
    {"Help.Camera", {KitAction::CameraToggle}, {}, nullptr},
    {"Help.Back", {KitAction::Pause}, {}, nullptr},
    {"Help.Fullscreen", {}, {KeyCode::F11}, "Help.AltEnter"},
    {"Help.Help", {}, {KeyCode::F1}, nullptr},
}};

// Indexed by the game's mouse button number: 0 left, 1 right, 2 middle.
constexpr std::array<const char*, 3> kMouseButtons{"Help.LeftButton", "Help.RightButton", "Help.MiddleButton"};
// As the buttons are printed on the usual pads, in KeyCode order from GamepadA.
constexpr std::array<const char*, 15> kPadButtons{"A",  "B",  "X",  "Y",  "Back", "Guide", "Start", "LS",
                                                  "RS", "LB", "RB", "↑", "↓", "←",    "→"};
constexpr std::array<const char*, 2> kTriggers{"LT", "RT"};

template <std::size_t N>
const char* Label(const std::array<const char*, N>& labels, int index) {
    // An index outside the table gives an empty text, which Append then leaves out of the row.
    return index >= 0 && index < static_cast<int>(N) ? labels[static_cast<std::size_t>(index)] : "";
}

// A text missing from the localisation table shows its key instead, so the row is not blank.
std::string Text(const char* key) { return LocaliseText::Get(key).value_or(key); }

// A key as the player's keyboard labels it, a mouse button in words, a pad's
// button or trigger as the pad labels it.
std::string Shown(const Kit::KitBinding& binding) {
    // Pad buttons share the Key kind with the keyboard and are told apart by their code: those
    // from GamepadA upwards are pad buttons. A code 4 above GamepadA gives "Back"; a code below it
    // goes to KeyDisplayName.
    auto padButton = binding.code - static_cast<int>(KeyCode::GamepadA);
    switch (binding.kind) {
        case Kit::KitBinding::Kind::Key:
            return padButton >= 0 ? Label(kPadButtons, padButton) : Engine::KeyDisplayName(static_cast<KeyCode>(binding.code));
        case Kit::KitBinding::Kind::Mouse: {
            const char* key = Label(kMouseButtons, binding.code);
            // A button without a label returns here as empty, before the localisation table is
            // asked for it.
            return *key ? Text(key) : std::string();
        }
        case Kit::KitBinding::Kind::Trigger: return Label(kTriggers, binding.code);
        case Kit::KitBinding::Kind::None: break;
    }
    return {};
}

// The separator goes in only between two texts, and an empty key adds neither. The look row has no
// bound keys, so its mouse text appears without a leading " / ".
void Append(std::string& keys, const std::string& key, const char* separator) {
    if (!key.empty()) keys += (keys.empty() ? "" : separator) + key;
}

std::string KeysOf(const Control& control, const Kit::KitBindingSet& bindings) {
    std::string keys;
    for (KitAction action : control.actions) Append(keys, Shown(bindings.Get(action)), " ");
    for (KeyCode key : control.desktopKeys) Append(keys, Engine::KeyDisplayName(key), " ");
    if (control.extraKeys) Append(keys, Text(control.extraKeys), " / ");
    return keys;
}

// The window's own keys have no counterpart here, so the fullscreen and help rows leave this
// column empty.
std::string ControllerOf(const Control& control, const Kit::KitBindingSet& bindings) {
    std::string buttons;
    for (KitAction action : control.actions) Append(buttons, Shown(bindings.GetController(action)), " ");
    if (control.extraController) Append(buttons, Text(control.extraController), " / ");
    return buttons;
}

// The preference the kit keeps its bindings under (platform/kit/kit_input.h).
constexpr std::string_view kBindingsKey = "KitBindings";

// The bindings the player stored, else the kit's own.
Kit::KitBindingSet PlayersBindings() {
    std::string stored = Engine::Prefs::GetString(kBindingsKey);
    if (stored.empty()) return Kit::KitBindingSet::Defaults();
    // A stored text that does not parse falls back to the defaults too, so the panel still has
    // keys to show.
    return Kit::KitBindingSet::Parse(stored).value_or(Kit::KitBindingSet::Defaults());
}

// The theme's panel: dark, a little see-through, with the button colour for the title.
constexpr ImU32 kPanel = IM_COL32(20, 22, 26, 220);
constexpr ImU32 kTitle = IM_COL32(0xe0, 0x6a, 0x48, 255);
constexpr ImU32 kInk = IM_COL32(240, 240, 240, 255);
constexpr ImU32 kKeys = IM_COL32(250, 210, 120, 255);
constexpr ImU32 kPad = IM_COL32(150, 200, 250, 255);
// Sizes in reference units, for a window 720 pixels high; Draw multiplies them by its scale.
constexpr float kTextSize = 24, kTitleSize = 32, kPadding = 24, kGap = 32;
constexpr float kReferenceHeight = 720;

}  // namespace

std::string HelpOverlay::Title() { return Text("Help.Title"); }

// The preference is read and parsed once for the whole table, not once per row.
std::vector<HelpOverlay::Row> HelpOverlay::Rows() {
    Kit::KitBindingSet bindings = PlayersBindings();
    std::vector<Row> rows;
    for (const Control& control : kControls)
        rows.push_back({Text(control.textKey), KeysOf(control, bindings), ControllerOf(control, bindings)});
    return rows;
}

void HelpOverlay::Toggle() {
    _visible = !_visible;
    // Closing leaves the old texts in place; the next opening replaces them.
    if (!_visible) return;
    _title = Title();
    _rows = Rows();
}

// Sized for the 1280×720 reference screen and scaled with the window's
// height, like the game's canvases; shrunk further where it would not fit.
void HelpOverlay::Draw(ImDrawList& list, GameFont& font, ImVec2 size) const {
    if (!_visible) return;
    // Each column is as wide as its widest text. Widths are measured at the unscaled text size,
    // because the scale depends on the panel they add up to.
    float actionWidth = 0, keysWidth = 0, padWidth = 0;
    for (const Row& row : _rows) {
        actionWidth = std::max(actionWidth, GameFont::Width(row.action, kTextSize));
        keysWidth = std::max(keysWidth, GameFont::Width(row.keys, kTextSize));
        padWidth = std::max(padWidth, GameFont::Width(row.controller, kTextSize));
    }
    float lineHeight = kTextSize * 1.4f;
    // With 15 rows the height is 51.2 for the title, 15 × 33.6 = 504 for the rows and 48 for
    // padding: 603.2 units.
    ImVec2 panel{actionWidth + kGap + keysWidth + kGap + padWidth + 2 * kPadding,
                 kTitleSize * 1.6f + lineHeight * static_cast<float>(_rows.size()) + 2 * kPadding};
    // The smallest factor wins, and the panel keeps to 95% of the window either way. At 1920×1080
    // the height gives 1.5, which holds for panels up to 1216 units wide; a wider one is shrunk to
    // fit.
    float scale = std::min({size.y / kReferenceHeight, 0.95f * size.x / panel.x, 0.95f * size.y / panel.y});
    ImVec2 corner{(size.x - panel.x * scale) / 2, (size.y - panel.y * scale) / 2};
    // Turns panel units into screen pixels. Text sizes do not pass through it and are scaled
    // separately.
    auto at = [&](float x, float y) { return ImVec2{corner.x + x * scale, corner.y + y * scale}; };
    list.AddRectFilled(corner, at(panel.x, panel.y), kPanel, 12 * scale);
    font.DrawText(list, _title, at(kPadding, kPadding), kTitleSize * scale, kTitle);
    float y = kPadding + kTitleSize * 1.6f;
    for (const Row& row : _rows) {
        font.DrawText(list, row.action, at(kPadding, y), kTextSize * scale, kInk);
        font.DrawText(list, row.keys, at(kPadding + actionWidth + kGap, y), kTextSize * scale, kKeys);
        font.DrawText(list, row.controller, at(kPadding + actionWidth + kGap + keysWidth + kGap, y), kTextSize * scale,
                      kPad);
        // Advances in panel units, as `at` applies the scale; a scaled step here would count it
        // twice.
        y += lineHeight;
    }
}

}  // namespace Desktop

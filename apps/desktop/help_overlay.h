#pragma once
// The controls, over the game while F1 is held open: each action in the
// player's language beside the keys as the player's keyboard labels them,
// and the game controller's buttons.
// The texts are gathered when the overlay opens, not while it is shown.

#include "platform/input.h"

#include <imgui.h>

#include <string>
#include <vector>

namespace Desktop {

class GameFont;

class HelpOverlay {
public:
    struct Row {
        std::string action;  // from the localisation table
        std::string keys;    // "W A S D", "F11 / Alt+Enter"
        std::string controller;  // "RT", "LB RB"; empty where the pad has none
    };

    void Toggle();
    bool Visible() const { return _visible; }
    // A panel in the middle of a screen `size` pixels across.
    void Draw(ImDrawList& list, GameFont& font, ImVec2 size) const;

    // The title and the rows as they read now.
    static std::string Title();
    static std::vector<Row> Rows();

private:
    bool _visible = false;
    std::string _title;
    std::vector<Row> _rows;
};

}  // namespace Desktop

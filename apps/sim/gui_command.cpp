// `gui`: what the immediate-mode GUI drew in the last frame, one line per
// call in drawing order: "gui KIND X Y WIDTH HEIGHT ROTATION R G B A TEXT",
// KIND Label, Button, Box or Texture, the rectangle in GUI pixels (origin
// top left), ROTATION the degrees its matrix turns it (clockwise), R G B A
// the colour GUI::Color() tinted it with and TEXT its text (line breaks as
// spaces). The kit's HUD and the zombies' debug markers draw this way.

#include "apps/sim/script_command.h"
#include "platform/gui.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace {

const char* KindName(Engine::GuiDrawItem::Kind kind) {
    switch (kind) {
        case Engine::GuiDrawItem::Kind::Label: return "Label";
        case Engine::GuiDrawItem::Kind::Button: return "Button";
        case Engine::GuiDrawItem::Kind::Box: return "Box";
        case Engine::GuiDrawItem::Kind::Texture: return "Texture";
    }
    return "?";
}

CommandResult ListGui(ScriptContext& context, const ScriptLine&) {
    for (const Engine::GuiDrawItem& item : Engine::GUI::DrawList()) {
        std::string text = item.text;
        std::replace(text.begin(), text.end(), '\n', ' ');
        const Engine::Rect& r = item.rect;
        const Engine::Color& c = item.color;
        context.out << fmt::format("gui {} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.2f} {:.2f} {:.2f} {:.2f} {}",
                                   KindName(item.kind), r.x, r.y, r.width, r.height, item.Rotation(), c.r, c.g, c.b,
                                   c.a, text)
                    << '\n';
    }
    return CommandResult::Ok();
}

const SimCommandRegistration kCommands[] = {
    SimCommandRegistration{{"gui", "", 0, 0, ListGui, "prints the immediate-mode GUI's draw list of the last frame"}},
};

}  // namespace

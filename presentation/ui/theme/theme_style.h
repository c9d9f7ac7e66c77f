#pragma once
// Gives the UI element on its object the theme's look for a style: the
// image's shape and colour, the text's size, colour and shadow, and for
// buttons their state colours, press animation and label. Applied once when
// the object is created, before the other components start.
//
//   { "type": "ThemeStyle", "Style": 2, "Key": "MainMenu.Play" }   // a button labelled 开始游戏

#include "platform/engine/component.h"

#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Keelwork::UI::Theme {

class ThemeStyle : public Engine::Behaviour {
    ZS_COMPONENT(ThemeStyle)
public:
    enum class StyleType {
        Backdrop = 0,         // the whole screen behind a menu
        Panel = 1,            // a rounded slate card
        Button = 2,           // the main action, rust red
        SecondaryButton = 3,  // other actions, slate
        IconButton = 4,       // a small square slate button (pause, back)
        Title = 5,
        Heading = 6,
        Body = 7,
        Caption = 8,
        Counter = 9,          // a number in the HUD
        Accent = 10,          // gold text: coins, stars, rewards
        ButtonLabel = 11,
        StarWon = 12,         // a large gold star mark
        StarNotWon = 13       // its empty grey counterpart
    };

    StyleType Style = StyleType::Panel;
    // A localisation key: a button gets a "Label" child showing it, a text shows it.
    std::string Key;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;

private:
    void StyleImage(Engine::Image& image);
    void StyleButton(Engine::Image& image);
    void StyleText(Engine::Text& text);
    void AddLabel();
};

}  // namespace Keelwork::UI::Theme

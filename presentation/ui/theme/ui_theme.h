#pragma once
// The game's one UI theme: colours, text sizes, shapes and the reference
// screen every canvas is laid out for. Screens name a style (ThemeStyle) and
// never carry their own colours, so a new screen matches the others.

#include "platform/engine/math.h"

namespace Keelwork::UI::Theme {

struct UiTheme {
    // Canvases are laid out for this screen and scaled from it, halfway
    // between following the width and the height, so 4:3 and 21:9 keep every
    // element inside a centred 1100 × 620 area.
    static constexpr Engine::Vec2 ReferenceResolution{1280, 720};
    static constexpr float MatchWidthOrHeight = 0.5f;
    static constexpr Engine::Vec2 SafeArea{1100, 620};

    // Night over a ruined city: a blue-black backdrop, slate panels, a
    // rust-red action colour and a warm gold for rewards.
    static constexpr Engine::Color BackdropTop{0.12f, 0.16f, 0.20f, 1};
    static constexpr Engine::Color BackdropBottom{0.03f, 0.04f, 0.05f, 1};
    static constexpr Engine::Color Panel{0.13f, 0.16f, 0.19f, 1};  // opaque: nothing behind a card shows through
    static constexpr Engine::Color PanelBorder{0.36f, 0.42f, 0.46f, 1};
    static constexpr Engine::Color Primary{0.72f, 0.24f, 0.14f, 1};
    static constexpr Engine::Color PrimaryHighlighted{0.85f, 0.33f, 0.19f, 1};
    static constexpr Engine::Color PrimaryPressed{0.52f, 0.16f, 0.09f, 1};
    static constexpr Engine::Color Secondary{0.24f, 0.30f, 0.34f, 1};
    static constexpr Engine::Color SecondaryHighlighted{0.32f, 0.39f, 0.44f, 1};
    static constexpr Engine::Color SecondaryPressed{0.17f, 0.21f, 0.24f, 1};
    static constexpr Engine::Color Disabled{0.22f, 0.23f, 0.24f, 0.8f};
    static constexpr Engine::Color Text{0.95f, 0.93f, 0.88f, 1};
    static constexpr Engine::Color TextMuted{0.66f, 0.69f, 0.70f, 1};
    static constexpr Engine::Color TextDisabled{0.50f, 0.50f, 0.50f, 1};
    static constexpr Engine::Color Accent{0.98f, 0.78f, 0.25f, 1};
    static constexpr Engine::Color Danger{0.90f, 0.22f, 0.18f, 1};
    static constexpr Engine::Color Success{0.45f, 0.80f, 0.35f, 1};
    static constexpr Engine::Color TextShadow{0, 0, 0, 0.65f};

    // Text sizes, in reference pixels.
    static constexpr int TitleSize = 64;
    static constexpr int HeadingSize = 40;
    static constexpr int BodySize = 28;
    static constexpr int ButtonTextSize = 32;
    static constexpr int CaptionSize = 22;
    static constexpr int CounterSize = 30;
    static constexpr int StarSize = 64;

    // Shapes: rounded corners and a lighter rim, in reference pixels.
    static constexpr float CornerRadius = 16;
    static constexpr float BorderWidth = 3;
    static constexpr Engine::Vec2 ButtonSize{360, 80};
    static constexpr Engine::Vec2 SmallButtonSize{200, 64};
    static constexpr Engine::Vec2 IconButtonSize{72, 72};

    // The press: the button shrinks to this scale and springs back.
    static constexpr float PressScale = 0.92f;
    static constexpr float PressSeconds = 0.06f;
};

}  // namespace Keelwork::UI::Theme

#pragma once
// Immediate-mode drawing from a component's OnGUI, recorded into a draw list
// each frame (cleared just before the OnGUI calls) for tests to read and the
// desktop app to draw.
//
// GUI coordinates are screen pixels with the origin at the TOP left (y runs
// down), unlike the rest of the engine; convert a screen point with
// (x, Screen::Height() − y). Each call records the GUI matrix current at the
// time; the matrix starts each frame as the identity, so an OnGUI that
// changes it saves and restores it:
//
//     Mat4 saved = GUI::Matrix();
//     GUIUtility::RotateAroundPivot(angle, pivot);
//     GUI::DrawTexture(rect, arrow);
//     GUI::SetMatrix(saved);

#include "platform/engine/math.h"
#include "platform/geometry.h"
#include "platform/ui/assets.h"
#include "platform/ui/text.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct GuiStyle {
    int FontSize = 14;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    Color TextColor{1, 1, 1, 1};
};

struct GuiDrawItem {
    enum class Kind { Label, Button, Box, Texture };
    Kind kind = Kind::Label;
    Rect rect;          // as given, in GUI coordinates
    Mat4 matrix{1};     // GUI coordinates → screen pixels (origin top left)
    Color color;        // GUI::Color() at the time (tints textures and boxes)
    std::string text;
    GuiStyle style;
    std::shared_ptr<Texture2D> texture;
    bool hover = false;  // a button under the pointer

    // The rectangle's corners on the screen (origin top left): top left,
    // top right, bottom right, bottom left.
    std::array<Vec2, 4> ScreenCorners() const;
    // Degrees the matrix turns the rectangle, clockwise on screen.
    float Rotation() const;
};

class GUI {
public:
    static void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
    static void Box(const Rect& rect, std::string_view text = {}, const GuiStyle& style = {});
    // True in the frame a click lands in the rectangle: pressed and released
    // inside it, or a script click there. The first button to take a click
    // uses it up.
    static bool Button(const Rect& rect, std::string_view text, const GuiStyle& style = {});
    static void DrawTexture(const Rect& rect, const std::shared_ptr<Texture2D>& texture);
    static void DrawTexture(const Rect& rect, const TextureRef& texture) { DrawTexture(rect, texture.Shared()); }

    static Mat4 Matrix();
    static void SetMatrix(const Mat4& matrix);
    static Engine::Color Color();
    static void SetColor(const Engine::Color& color);

    // This frame's calls, in order.
    static const std::vector<GuiDrawItem>& DrawList();
};

class GUIUtility {
public:
    // Turns what is drawn next by `angle` degrees clockwise about a point in
    // screen pixels (origin top left).
    static void RotateAroundPivot(float angle, Vec2 pivot);
    static void ScaleAroundPivot(Vec2 scale, Vec2 pivot);
    // A click for the next OnGUI pass (this frame's, when called before it),
    // at a screen point with the origin at the TOP left, as scripts give it.
    static void QueueClick(Vec2 guiPoint);
    static Vec2 ScreenToGuiPoint(Vec2 screenPoint);  // from a bottom-left origin
};

}  // namespace Engine

/*
 * Turns immediate-mode GUI calls into a draw list held by the current world's GuiSystem. Each
 * element is recorded with the matrix and colour in force at the call, so changing them later does
 * not affect items already in the list. Buttons also take clicks from that system, tested through
 * the matrix saved in their item. GuiSystem::BeginGUI empties the list and resets matrix and
 * colour, so a caller sets them again after it.
 */
#include "platform/gui.h"

#include "platform/camera.h"
#include "platform/log.h"
#include "runtime/gui/gui_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Engine {
namespace {

// The reference points into the list's vector and may dangle once another item is added, so finish
// with it before recording again.
GuiDrawItem& Record(GuiDrawItem::Kind kind, const Rect& rect, std::string_view text, const GuiStyle& style) {
    GuiSystem& gui = GuiSystem::Current();
    GuiDrawItem& item = gui.Items().emplace_back();
    item.kind = kind;
    item.rect = rect;
    item.matrix = gui.Matrix();
    item.color = gui.GetColor();
    item.text = std::string(text);
    item.style = style;
    return item;
}

// Conjugates a change made about `pivot` onto the current matrix.
void ApplyAboutPivot(const Mat4& change, Vec2 pivot) {
    GuiSystem& gui = GuiSystem::Current();
    Vec3 at{pivot, 0};
    // Applied right to left, after the current matrix. With pivot (100, 50) and scale 2, a point
    // at (110, 50) moves to (10, 0), grows to (20, 0) and ends at (120, 50).
    gui.SetMatrix(glm::translate(Mat4(1), at) * change * glm::translate(Mat4(1), -at) * gui.Matrix());
}

}  // namespace

std::array<Vec2, 4> GuiDrawItem::ScreenCorners() const {
    const std::array<Vec2, 4> local{Vec2{rect.XMin(), rect.YMin()}, Vec2{rect.XMax(), rect.YMin()},
                                    Vec2{rect.XMax(), rect.YMax()}, Vec2{rect.XMin(), rect.YMax()}};
    std::array<Vec2, 4> screen{};
    for (std::size_t i = 0; i < 4; ++i) screen[i] = Vec2(matrix * Vec4(local[i], 0, 1));
    return screen;
}

float GuiDrawItem::Rotation() const {
    // The w of 0 leaves translation out, so only the direction of the local x axis remains: a
    // quarter turn sends (1, 0) to (0, 1), which gives 90.
    Vec2 across = Vec2(matrix * Vec4(1, 0, 0, 0));
    return glm::degrees(std::atan2(across.y, across.x));
}

void GUI::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Record(GuiDrawItem::Kind::Label, rect, text, style);
}

void GUI::Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Record(GuiDrawItem::Kind::Box, rect, text, style);
}

bool GUI::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    GuiSystem& gui = GuiSystem::Current();
    GuiDrawItem& item = Record(GuiDrawItem::Kind::Button, rect, text, style);
    // The rectangle is in the space before the matrix and the pointer in the space after it, so
    // the pointer is taken back through the inverse.
    item.hover = rect.Contains(Vec2(glm::inverse(item.matrix) * Vec4(gui.PointerGuiPosition(), 0, 1)));
    // A click is used up by the first button that takes it, so where buttons overlap the one
    // called first wins.
    return gui.TakeClick(rect, item.matrix);
}

void GUI::DrawTexture(const Rect& rect, const std::shared_ptr<Texture2D>& texture) {
    if (!texture) {
        if (GuiSystem::Current().FirstNullTexture()) Log::Warning("GUI.DrawTexture: no texture (reported once)");
        return;
    }
    Record(GuiDrawItem::Kind::Texture, rect, {}, {}).texture = texture;
}

Mat4 GUI::Matrix() { return GuiSystem::Current().Matrix(); }
void GUI::SetMatrix(const Mat4& matrix) { GuiSystem::Current().SetMatrix(matrix); }
Color GUI::Color() { return GuiSystem::Current().GetColor(); }
void GUI::SetColor(const Engine::Color& color) { GuiSystem::Current().SetColor(color); }
const std::vector<GuiDrawItem>& GUI::DrawList() { return GuiSystem::Current().Items(); }

// With y running down, a positive turn about +Z is clockwise on screen.
void GUIUtility::RotateAroundPivot(float angle, Vec2 pivot) {
    ApplyAboutPivot(glm::rotate(Mat4(1), glm::radians(angle), Vec3{0, 0, 1}), pivot);
}

void GUIUtility::ScaleAroundPivot(Vec2 scale, Vec2 pivot) { ApplyAboutPivot(glm::scale(Mat4(1), Vec3{scale, 1}), pivot); }

void GUIUtility::QueueClick(Vec2 guiPoint) { GuiSystem::Current().QueueClick(guiPoint); }

// Flips y: with a screen height of 600, y = 50 becomes 550, and a second flip gives 50 again.
Vec2 GUIUtility::ScreenToGuiPoint(Vec2 screenPoint) { return {screenPoint.x, static_cast<float>(Screen::Height()) - screenPoint.y}; }

}  // namespace Engine

#include "runtime/gui/gui_system.h"

#include "platform/input.h"
#include "runtime/input/input_system.h"

namespace Engine {

// Input must be read before the pointer's clicks are gathered. Made by the
// first GUI call, usually inside an OnGUI, so this frame's clicks are
// gathered at once.
GuiSystem::GuiSystem() {
    World::Current().Get<InputSystem>();
    BeginGUI();
}

GuiSystem& GuiSystem::Current() { return World::Current().Get<GuiSystem>(); }

Vec2 GuiSystem::PointerGuiPosition() const { return GUIUtility::ScreenToGuiPoint(Vec2(Input::MousePosition())); }

// A click from the pointer is a release this frame; it counts for a button
// only when the press began inside it too.
void GuiSystem::BeginGUI() {
    _items.clear();
    _matrix = Mat4(1);
    _color = {1, 1, 1, 1};
    _clicks.clear();
    Vec2 pointer = PointerGuiPosition();
    if (Input::GetMouseButtonDown(0)) _pressAt = pointer;
    if (Input::GetMouseButtonUp(0)) {
        _clicks.push_back({pointer, _pressAt.value_or(pointer)});
        _pressAt.reset();
    }
    for (Vec2 queued : _queued) _clicks.push_back({queued, std::nullopt});
    _queued.clear();
}

bool GuiSystem::TakeClick(const Rect& rect, const Mat4& toScreen) {
    Mat4 toGui = glm::inverse(toScreen);
    auto inside = [&](Vec2 screen) { return rect.Contains(Vec2(toGui * Vec4(screen, 0, 1))); };
    for (Click& click : _clicks) {
        if (click.used || !inside(click.release) || (click.press && !inside(*click.press))) continue;
        click.used = true;
        return true;
    }
    return false;
}

}  // namespace Engine

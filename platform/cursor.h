#pragma once
// The mouse cursor. Mouse look locks it: the desktop app then hides the
// pointer, keeps it inside the window and feeds only its motion (Mouse X /
// Mouse Y); unlocking gives the pointer back to the menus.

namespace Engine::Cursor {

bool Locked();
void SetLocked(bool locked);
bool Visible();
void SetVisible(bool visible);

}  // namespace Engine::Cursor

/*
 * Keeps two flags, locked and visible, in a subsystem fetched from the current world on each call;
 * the setters here change just the stored value.
 */
#include "platform/cursor.h"

#include "platform/engine/world.h"

namespace Engine::Cursor {
namespace {

struct CursorState final : Subsystem {
    bool locked = false;
    bool visible = true;
};

CursorState& State() { return World::Current().Get<CursorState>(); }

}  // namespace

bool Locked() { return State().locked; }
void SetLocked(bool locked) { State().locked = locked; }
bool Visible() { return State().visible; }
void SetVisible(bool visible) { State().visible = visible; }

}  // namespace Engine::Cursor

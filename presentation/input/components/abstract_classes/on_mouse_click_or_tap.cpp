/*
 * Polls for a press in Update and calls the subclass's RunMethod when nothing holds it back. The
 * UI raycast is the last check, so it is made only for a press with no dialog open.
 */
#include "presentation/input/components/abstract_classes/on_mouse_click_or_tap.h"

#include "platform/engine/game_object.h"
#include "platform/input.h"
#include "platform/ui/event_system.h"
#include "shell/dialogs/dialog_manager.h"

#include <algorithm>

namespace Keelwork::Input::Components::AbstractClasses {

void OnMouseClickOrTap::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, BlockingGameObjects); }

void OnMouseClickOrTap::Update() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    using Keelwork::UI::Dialogs::DialogManager;
    if (DialogManager::IsActive() && DialogManager::Instance()->Count > 0) return;
    if (IsBlocked()) return;
    RunMethod();
}

bool OnMouseClickOrTap::IsBlocked() const {
    // With no blocking objects listed, or no event system to ask, the press goes through.
    if (BlockingGameObjects.empty() || !Engine::EventSystem::Exists()) return false;
    Engine::Vec3 pointer = Engine::Input::MousePosition();
    // Every hit is compared, not just the first, so a blocking object counts even when another hit
    // is listed before it. The match is on the exact object: a hit on its child does not count by
    // itself.
    for (const Engine::RaycastResult& hit : Engine::EventSystem::RaycastAll({pointer.x, pointer.y}))
        if (std::any_of(BlockingGameObjects.begin(), BlockingGameObjects.end(),
                        [&](const auto& blocking) { return blocking.Get() == hit.gameObject; }))
            return true;
    return false;
}

}  // namespace Keelwork::Input::Components::AbstractClasses

/*
 * Tracks four flags about a button and tells the subclass through StateChanged() when one may have
 * changed. Pointer and selection flags come from events, while interactability is polled in
 * Update(). Look() reduces the flags to a single look, which a subclass can ask for in
 * StateChanged().
 */
#include "presentation/ui/buttons/components/abstract_classes/sync_state.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/ui/selectable.h"

namespace Keelwork::UI::Buttons::Components::AbstractClasses {

// A subclass overriding this must call it, or `_button` stays null and Update() does nothing.
// Without a button the look is Disabled.
void SyncState::Awake() {
    _button = GetComponent<Engine::Button>();
    if (!_button) Engine::Log::Warning("{} on '{}' needs a Button on the same object", TypeName(), Name());
    IsInteractable = _button && _button->Interactable();
    StateChanged();
}

void SyncState::Update() {
    if (!_button || _button->Interactable() == IsInteractable) return;
    IsInteractable = _button->Interactable();
    StateChanged();
}

void SyncState::OnPointerEnter(const Engine::PointerEventData&) {
    IsPointerOver = true;
    StateChanged();
}

void SyncState::OnPointerExit(const Engine::PointerEventData&) {
    IsPointerOver = false;
    StateChanged();
}

void SyncState::OnSelect(const Engine::BaseEventData&) {
    IsSelected = true;
    StateChanged();
}

void SyncState::OnDeselect(const Engine::BaseEventData&) {
    IsSelected = false;
    StateChanged();
}

void SyncState::OnPointerDown(const Engine::PointerEventData&) {
    IsPointerDown = true;
    StateChanged();
}

void SyncState::OnPointerUp(const Engine::PointerEventData&) {
    IsPointerDown = false;
    StateChanged();
}

// The order of the tests sets the priority. A held button shows Pressed only while the pointer is
// over it; dragging off falls back to Highlighted if selected, otherwise Normal.
SyncState::LookType SyncState::Look() const {
    if (!IsInteractable) return LookType::Disabled;
    if (IsPointerOver) return IsPointerDown ? LookType::Pressed : LookType::Highlighted;
    return IsSelected ? LookType::Highlighted : LookType::Normal;
}

}  // namespace Keelwork::UI::Buttons::Components::AbstractClasses

#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/ui/selectable.h"

namespace Keelwork::UI::Buttons::Components::AbstractClasses {

void OnButtonClick::Start() {
    auto* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Warning("{} on '{}' needs a Button on the same object", TypeName(), Name());
        return;
    }
    _listenerId = button->OnClick.AddListener([this] { OnClick(); });
}

// The button may outlive this component: its listener must not.
void OnButtonClick::OnDestroy() {
    if (_listenerId == 0) return;
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.RemoveListener(_listenerId);
    _listenerId = 0;
}

}  // namespace Keelwork::UI::Buttons::Components::AbstractClasses

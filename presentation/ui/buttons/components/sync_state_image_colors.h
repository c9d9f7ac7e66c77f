#pragma once
// Colours the listed images by the button's state; the normal colour is the
// first image's colour when the component is created.

#include "platform/ui/graphic.h"
#include "presentation/ui/buttons/components/abstract_classes/sync_state.h"

#include <vector>

namespace Keelwork::UI::Buttons::Components {

class SyncStateImageColors : public AbstractClasses::SyncState {
    ZS_COMPONENT(SyncStateImageColors)
public:
    Engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color HighlightedColor{0.9f, 0.9f, 0.9f, 1};
    Engine::Color PressedColor{0.7f, 0.7f, 0.7f, 1};
    std::vector<Engine::Ref<Engine::Image>> Images;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void StateChanged() override;

private:
    Engine::Color _normalColor{1, 1, 1, 1};
};

}  // namespace Keelwork::UI::Buttons::Components

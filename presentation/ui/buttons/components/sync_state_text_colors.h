#pragma once
// Colours every text, text shadow and text outline of the button (its
// children's too, inactive ones included) by the button's state; the normal
// colours are the first of each when the component is created.

#include "platform/ui/text.h"
#include "presentation/ui/buttons/components/abstract_classes/sync_state.h"

#include <vector>

namespace Keelwork::UI::Buttons::Components {

class SyncStateTextColors : public AbstractClasses::SyncState {
    ZS_COMPONENT(SyncStateTextColors)
public:
    Engine::Color DisabledTextColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color HighlightedTextColor{1, 1, 1, 1};
    Engine::Color PressedTextColor{0.8f, 0.8f, 0.8f, 1};
    Engine::Color DisabledShadowColor{0, 0, 0, 0.3f};
    Engine::Color HighlightedShadowColor{0, 0, 0, 0.5f};
    Engine::Color PressedShadowColor{0, 0, 0, 0.5f};
    Engine::Color DisabledOutlineColor{0, 0, 0, 0.3f};
    Engine::Color HighlightedOutlineColor{0, 0, 0, 0.5f};
    Engine::Color PressedOutlineColor{0, 0, 0, 0.5f};

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void StateChanged() override;

private:
    std::vector<Engine::Ref<Engine::Text>> _texts;
    std::vector<Engine::Ref<Engine::Shadow>> _shadows;
    std::vector<Engine::Ref<Engine::Outline>> _outlines;
    Engine::Color _normalTextColor{1, 1, 1, 1};
    Engine::Color _normalShadowColor{0, 0, 0, 0.5f};
    Engine::Color _normalOutlineColor{0, 0, 0, 0.5f};
};

}  // namespace Keelwork::UI::Buttons::Components

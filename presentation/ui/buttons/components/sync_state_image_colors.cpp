/*
 * Tints a list of images with one colour chosen by the button's look. Awake must capture the
 * normal colour before StateChanged first writes to the images, because both use the same Color
 * field.
 */
#include "presentation/ui/buttons/components/sync_state_image_colors.h"

#include "platform/engine/registry.h"

namespace Keelwork::UI::Buttons::Components {

ZS_REGISTER_COMPONENT(SyncStateImageColors);

void SyncStateImageColors::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, DisabledColor);
    ZS_FIELD(v, HighlightedColor);
    ZS_FIELD(v, PressedColor);
    ZS_FIELD(v, Images);
}

void SyncStateImageColors::Awake() {
    // With an empty list or an unset first entry, the normal colour stays white.
    if (!Images.empty() && Images.front()) _normalColor = Images.front()->Color;
    SyncState::Awake();
}

void SyncStateImageColors::StateChanged() {
    Engine::Color color = _normalColor;
    switch (Look()) {
    case LookType::Disabled: color = DisabledColor; break;
    case LookType::Pressed: color = PressedColor; break;
    case LookType::Highlighted: color = HighlightedColor; break;
    case LookType::Normal: break;
    }
    for (const Engine::Ref<Engine::Image>& image : Images)
        if (image) image->Color = color;
}

}  // namespace Keelwork::UI::Buttons::Components

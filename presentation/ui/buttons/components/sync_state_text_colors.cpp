/*
 * Tints a button's texts, shadows and outlines with three colours picked together from its look.
 * Awake collects the targets once and remembers the first colour of each kind before handing over
 * to the base class; StateChanged then writes to those stored lists. Texts added below the button
 * after Awake are not picked up, so labels have to exist before this component wakes.
 */
#include "presentation/ui/buttons/components/sync_state_text_colors.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace Keelwork::UI::Buttons::Components {

ZS_REGISTER_COMPONENT(SyncStateTextColors);

void SyncStateTextColors::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, DisabledTextColor);
    ZS_FIELD(v, HighlightedTextColor);
    ZS_FIELD(v, PressedTextColor);
    ZS_FIELD(v, DisabledShadowColor);
    ZS_FIELD(v, HighlightedShadowColor);
    ZS_FIELD(v, PressedShadowColor);
    ZS_FIELD(v, DisabledOutlineColor);
    ZS_FIELD(v, HighlightedOutlineColor);
    ZS_FIELD(v, PressedOutlineColor);
}

void SyncStateTextColors::Awake() {
    Engine::GameObject& object = GetGameObject();
    for (Engine::Text* text : object.GetComponentsInChildren<Engine::Text>(true)) _texts.emplace_back(text);
    // An outline is a kind of shadow; each list keeps to its own kind.
    for (Engine::Shadow* shadow : object.GetComponentsInChildren<Engine::Shadow>(true))
        if (auto* outline = dynamic_cast<Engine::Outline*>(shadow))
            _outlines.emplace_back(outline);
        else
            _shadows.emplace_back(shadow);
    // One normal colour serves the whole list: with a white first text and a red second one, both
    // turn white when the look returns to Normal. An empty list keeps the default from the header.
    if (!_texts.empty()) _normalTextColor = _texts.front()->Color;
    if (!_shadows.empty()) _normalShadowColor = _shadows.front()->EffectColor;
    if (!_outlines.empty()) _normalOutlineColor = _outlines.front()->EffectColor;
    SyncState::Awake();
}

void SyncStateTextColors::StateChanged() {
    // Starting from the normal colours lets the Normal case do nothing.
    Engine::Color text = _normalTextColor, shadow = _normalShadowColor, outline = _normalOutlineColor;
    switch (Look()) {
    case LookType::Disabled:
        text = DisabledTextColor, shadow = DisabledShadowColor, outline = DisabledOutlineColor;
        break;
    case LookType::Pressed:
        text = PressedTextColor, shadow = PressedShadowColor, outline = PressedOutlineColor;
        break;
    case LookType::Highlighted:
        text = HighlightedTextColor, shadow = HighlightedShadowColor, outline = HighlightedOutlineColor;
        break;
    case LookType::Normal: break;
    }
    // The lists are not rebuilt after Awake, so an entry that no longer refers to anything is
    // skipped.
    for (auto& each : _texts)
        if (each) each->Color = text;
    for (auto& each : _shadows)
        if (each) each->EffectColor = shadow;
    for (auto& each : _outlines)
        if (each) each->EffectColor = outline;
}

}  // namespace Keelwork::UI::Buttons::Components

#pragma once
// What the two animated number displays share: where the number goes, its
// format, the animator that plays the change and how changes queue up; and
// the text a value shows as.

#include "platform/animation/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/operations.h"
#include "platform/ui/text.h"
#include "presentation/localisation/text/composite_format.h"

#include <optional>
#include <string>

namespace Keelwork::UI::Other::Components::AbstractClasses {

enum class UpdateModeType { Immediate = 0, Aggregated = 1, Queued = 2 };

struct AnimatedValueSettings {
    Engine::Ref<Engine::Text> Text;  // the UI text on the same object when not set
    std::string LocalisationKey;     // a format with {0} for the number
    Engine::Ref<Engine::Animator> Animator;
    UpdateModeType UpdateMode = UpdateModeType::Aggregated;

    void Fields(Engine::FieldVisitor& v) {
        ZS_FIELD(v, Text);
        ZS_FIELD(v, LocalisationKey);
        ZS_FIELD(v, Animator);
        ZS_FIELD(v, UpdateMode);
    }

    // The animation's events, on a display with UpdateDisplay and UpdateCompleted.
    template <class Display>
    static void AddAnimationEvents(Engine::OperationList& operations, Display* display) {
        operations.Add("UpdateDisplay", [display] { display->UpdateDisplay(); });
        operations.Add("UpdateCompleted", [display] { display->UpdateCompleted(); });
    }

    template <class TValue>
    void Show(const std::optional<std::string>& format, const TValue& value) const {
        if (Engine::Text* text = Text.Get())
            text->SetText(format ? Localisation::CompositeFormat::Format(*format, {value}) : std::to_string(value));
    }
};

}  // namespace Keelwork::UI::Other::Components::AbstractClasses

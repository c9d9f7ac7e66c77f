#pragma once
// Keeps the sprite of a UI image or a sprite renderer in the current
// language: the variant of Sprite for it, else its default.

#include "core/messaging/components/run_on_message.h"
#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite_renderer.h"
#include "presentation/localisation/messages/localisation_changed_message.h"
#include "presentation/localisation/object_model/localisable_sprite.h"

namespace Keelwork::Localisation::Components {

// TTarget: a component with a `Sprite` setting on the same object.
template <class TTarget>
class LocaliseSpriteOf : public Messaging::Components::RunOnMessage<Messages::LocalisationChangedMessage> {
public:
    ObjectModel::LocalisableSprite Sprite;

    void Fields(Engine::FieldVisitor& v) override {
        RunOnMessage::Fields(v);
        ZS_FIELD(v, Sprite);
    }
    void Awake() override {
        _target = this->template GetComponent<TTarget>();
        if (!_target)
            Engine::Log::Warning("{} on '{}' has no {} to show its sprite on", this->TypeName(), this->Name(),
                                 TTarget::StaticTypeName());
        OnLocalise();
        RunOnMessage::Awake();
    }
    // While disabled it hears no change of language, so it catches up here.
    void OnEnable() override {
        RunOnMessage::OnEnable();
        if (_localisedLanguage != Localisation::LocaliseText::Language()) OnLocalise();
    }
    bool RunMethod(Messages::LocalisationChangedMessage&) override {
        OnLocalise();
        return true;
    }
    void OnLocalise() {
        _localisedLanguage = Localisation::LocaliseText::Language();
        if (_target) _target->Sprite = Sprite.GetSprite(true);
    }

private:
    Engine::Ref<TTarget> _target;
    std::string _localisedLanguage;
};

class LocaliseImage : public LocaliseSpriteOf<Engine::Image> {
    ZS_COMPONENT(LocaliseImage)
};

class LocaliseSpriteRenderer : public LocaliseSpriteOf<Engine::SpriteRenderer> {
    ZS_COMPONENT(LocaliseSpriteRenderer)
};

}  // namespace Keelwork::Localisation::Components

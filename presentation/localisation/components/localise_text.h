#pragma once
// Keeps the UI text on its object in the current language: the text of Key
// (or, with no Key, of the key the label was authored with), with an
// optional case change, refreshed on every language change.

#include "core/messaging/components/run_on_message.h"
#include "platform/ui/text.h"
#include "presentation/localisation/messages/localisation_changed_message.h"

#include <functional>
#include <string>
#include <vector>

namespace Keelwork::Localisation::Components {

class LocaliseText;

// Listeners run before the text is shown and may change PreLocaliseValue
// (to fill in numbers, say).
class LocaliseTextOnPreLocaliseEvent {
public:
    using Listener = std::function<void(LocaliseText&)>;
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void Invoke(LocaliseText& component) const;

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _lastId = 0;
};

class LocaliseText : public Messaging::Components::RunOnMessage<Messages::LocalisationChangedMessage> {
    ZS_COMPONENT(LocaliseText)
public:
    enum class ModifierType { None = 0, LowerCase = 1, UpperCase = 2, Title = 3, FirstCapital = 4 };

    std::string Key;
    ModifierType Modifier = ModifierType::None;
    LocaliseTextOnPreLocaliseEvent OnPreLocalise;
    std::string PreLocaliseValue;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    bool RunMethod(Messages::LocalisationChangedMessage& message) override;

    void Localise();
    // Shows `value` on the UI text; an empty value leaves what it shows.
    void SetValue(const std::string& value);

private:
    std::string Modified(const std::string& text) const;

    Engine::Ref<Engine::Text> _textComponent;
    std::string _localisedLanguage;  // the language of the last Localise()
};

}  // namespace Keelwork::Localisation::Components

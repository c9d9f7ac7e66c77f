/*
 * Puts a localised text on a UI label and refreshes it when the language changes. Awake, OnEnable
 * and the change message lead to Localise, which looks up Key, lets the listeners edit
 * PreLocaliseValue, applies the case change and hands the result to SetValue. _localisedLanguage
 * records the language of that last pass, so OnEnable can skip the work when nothing changed.
 */
#include "presentation/localisation/components/localise_text.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "presentation/localisation/localise_text.h"
#include "presentation/localisation/text/text_case.h"

#include <algorithm>

namespace Keelwork::Localisation::Components {

ZS_REGISTER_COMPONENT(LocaliseText);

int LocaliseTextOnPreLocaliseEvent::AddListener(Listener listener) {
    // Ids count up from 1, so an id kept after its removal does not match a listener added later.
    _listeners.emplace_back(++_lastId, std::move(listener));
    return _lastId;
}

void LocaliseTextOnPreLocaliseEvent::RemoveListener(int id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

void LocaliseTextOnPreLocaliseEvent::Invoke(LocaliseText& component) const {
    // A copy, so a listener may add or remove listeners.
    const auto listeners = _listeners;
    for (const auto& [id, listener] : listeners) listener(component);
}

void LocaliseText::Fields(Engine::FieldVisitor& v) {
    RunOnMessage::Fields(v);
    ZS_FIELD(v, Key);
    ZS_FIELD(v, Modifier);
}

void LocaliseText::Awake() {
    _textComponent = GetComponent<Engine::Text>();
    if (!_textComponent) Engine::Log::Warning("LocaliseText on '{}' has no UI text to show its texts on", Name());
    // The label's authored text serves as the key, and must be read before Localise overwrites it.
    if (Key.empty() && _textComponent) Key = _textComponent->GetText();
    Localise();
    RunOnMessage::Awake();
}

// While disabled it hears no change of language, so it catches up here.
void LocaliseText::OnEnable() {
    RunOnMessage::OnEnable();
    if (_localisedLanguage != Localisation::LocaliseText::Language()) Localise();
}

bool LocaliseText::RunMethod(Messages::LocalisationChangedMessage&) {
    Localise();
    return true;
}

void LocaliseText::Localise() {
    // Recorded before the early returns, so a component without a key or text is not tried again
    // at each enable.
    _localisedLanguage = Localisation::LocaliseText::Language();
    if (Key.empty()) return;
    PreLocaliseValue = Localisation::LocaliseText::Get(Key).value_or("");
    // Runs even when the lookup gave nothing, so a listener can supply the text; the case change
    // follows and covers what listeners wrote.
    OnPreLocalise.Invoke(*this);
    if (PreLocaliseValue.empty()) return;
    SetValue(Modified(PreLocaliseValue));
}

void LocaliseText::SetValue(const std::string& value) {
    if (!value.empty() && _textComponent) _textComponent->SetText(value);
}

std::string LocaliseText::Modified(const std::string& text) const {
    switch (Modifier) {
        case ModifierType::LowerCase: return TextCase::ToLower(text);
        case ModifierType::UpperCase: return TextCase::ToUpper(text);
        case ModifierType::Title: return TextCase::ToTitleCase(text);
        case ModifierType::FirstCapital: return TextCase::ToFirstCapital(text);
        case ModifierType::None: break;
    }
    return text;
}

}  // namespace Keelwork::Localisation::Components

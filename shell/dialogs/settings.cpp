#include "shell/dialogs/settings.h"

#include "core/preferences/preferences_factory.h"
#include "platform/engine/registry.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/dialog_manager.h"
#include "structure/game_manager/game_manager.h"

#include <algorithm>
#include <charconv>

namespace Keelwork::UI::Dialogs {

using GameStructure::GameManager;
using Localisation::LocaliseText;

ZS_REGISTER_COMPONENT(Settings);

void Settings::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, _musicVolume);
    ZS_FIELD(v, _sfxVolume);
    ZS_FIELD(v, _language);
}

void Settings::Operations(Engine::OperationList& operations) {
    operations.Add("Show", [this] { Show(); });
    operations.Add("MusicVolumeChanged", [this] { MusicVolumeChanged(); });
    operations.Add("SfxVolumeChanged", [this] { SfxVolumeChanged(); });
    operations.Add("LanguageChanged", [this](const std::string& index) {
        int value = -1;
        std::from_chars(index.data(), index.data() + index.size(), value);
        LanguageChanged(value);
    });
    operations.Add("NextLanguage", [this] { NextLanguage(); });
}

// The sliders are wired in code so the window works from any template.
void Settings::Start() {
    if (_listening) return;
    _listening = true;
    if (_musicVolume) _musicVolume->OnValueChanged.AddListener([this](float) { MusicVolumeChanged(); });
    if (_sfxVolume) _sfxVolume->OnValueChanged.AddListener([this](float) { SfxVolumeChanged(); });
}

Settings* Settings::InScene() {
    if (!Instance()) DialogManager::Current().Create(kTemplateName);
    return Instance();
}

DialogInstance* Settings::Dialog() const { return GetComponent<DialogInstance>(); }

void Settings::Show() {
    GameManager* manager = GameManager::Instance();
    _oldBackGroundAudioVolume = manager ? manager->BackGroundAudioVolume() : 1;
    _oldEffectAudioVolume = manager ? manager->EffectAudioVolume() : 1;
    ShowValues();
    if (DialogInstance* dialog = Dialog())
        dialog->Show({.doneCallback = [this](DialogInstance& d) { DoneCallback(d); },
                      .dialogButtons = DialogInstance::DialogButtonsType::Custom});
}

void Settings::ShowValues() {
    if (_musicVolume) _musicVolume->SetValueWithoutNotify(_oldBackGroundAudioVolume);
    if (_sfxVolume) _sfxVolume->SetValueWithoutNotify(_oldEffectAudioVolume);
    if (_language) _language->SetText(LocaliseText::Get("Language." + LocaliseText::Language()).value_or(LocaliseText::Language()));
}

void Settings::DoneCallback(DialogInstance& dialog) {
    if (dialog.DialogResult == DialogInstance::DialogResultType::Ok) {
        // The volumes live in the game manager until it writes them: have it
        // write them now, so the choice is on disk when the window closes.
        if (GameManager* manager = GameManager::Instance())
            manager->SaveState();
        else
            Preferences::PreferencesFactory::Save();
        return;
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->SetBackGroundAudioVolume(_oldBackGroundAudioVolume);
        manager->SetEffectAudioVolume(_oldEffectAudioVolume);
    }
}

void Settings::MusicVolumeChanged() {
    if (GameManager* manager = GameManager::Instance(); manager && _musicVolume)
        manager->SetBackGroundAudioVolume(_musicVolume->Value());
}

void Settings::SfxVolumeChanged() {
    if (GameManager* manager = GameManager::Instance(); manager && _sfxVolume)
        manager->SetEffectAudioVolume(_sfxVolume->Value());
}

void Settings::LanguageChanged(int index) {
    const std::vector<std::string>& allowed = LocaliseText::AllowedLanguages();
    if (index < 0 || index >= static_cast<int>(allowed.size())) return;
    LocaliseText::SetLanguage(allowed[static_cast<std::size_t>(index)]);
    ShowValues();
}

void Settings::NextLanguage() {
    const std::vector<std::string>& allowed = LocaliseText::AllowedLanguages();
    if (allowed.empty()) return;
    auto current = std::find(allowed.begin(), allowed.end(), LocaliseText::Language());
    const long index = current == allowed.end() ? 0 : (current - allowed.begin() + 1) % static_cast<long>(allowed.size());
    LanguageChanged(static_cast<int>(index));
}

}  // namespace Keelwork::UI::Dialogs

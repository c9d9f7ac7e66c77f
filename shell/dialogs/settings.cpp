/*
 * Changes take effect as soon as a control moves; nothing waits for Ok. Show first takes a
 * snapshot of the current values, then fills the controls and opens the dialog. The handlers write
 * straight to the game manager, the kit's input and the display settings, and the toggles refresh
 * the labels from there. When the dialog closes, DoneCallback either saves or writes the snapshot
 * back.
 */
#include "shell/dialogs/settings.h"

#include "core/preferences/preferences_factory.h"
#include "platform/display_settings.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_input.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/key_bindings_window.h"
#include "structure/game_manager/game_manager.h"

#include <algorithm>
#include <charconv>

namespace Keelwork::UI::Dialogs {

using GameStructure::GameManager;
using Localisation::LocaliseText;
namespace Display = Engine::DisplaySettings;

ZS_REGISTER_COMPONENT(Settings);

namespace {

// A key without a translation is shown as the key itself, so a gap in the texts stays visible.
std::string Text(const std::string& key) { return LocaliseText::Get(key).value_or(key); }

// Labels are optional: a template may leave any of them out.
void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void Settings::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, _musicVolume);
    ZS_FIELD(v, _sfxVolume);
    ZS_FIELD(v, _language);
    ZS_FIELD(v, _lookSensitivity);
    ZS_FIELD(v, _zoomSensitivity);
    ZS_FIELD(v, _invertY);
    ZS_FIELD(v, _fullscreen);
    ZS_FIELD(v, _frameCap);
}

void Settings::Operations(Engine::OperationList& operations) {
    operations.Add("Show", [this] { Show(); });
    operations.Add("MusicVolumeChanged", [this] { MusicVolumeChanged(); });
    operations.Add("SfxVolumeChanged", [this] { SfxVolumeChanged(); });
    operations.Add("LanguageChanged", [this](const std::string& index) {
        // Starts at -1 so that text which is no number, or one too large for an int, leaves an
        // index LanguageChanged ignores. "2" gives 2.
        int value = -1;
        std::from_chars(index.data(), index.data() + index.size(), value);
        LanguageChanged(value);
    });
    operations.Add("NextLanguage", [this] { NextLanguage(); });
    operations.Add("ToggleInvertY", [this] { ToggleInvertY(); });
    operations.Add("ToggleFullscreen", [this] { ToggleFullscreen(); });
    operations.Add("NextFrameCap", [this] { NextFrameCap(); });
    operations.Add("ShowKeyBindings", [this] { ShowKeyBindings(); });
}

// The sliders are wired in code so the window works from any template.
void Settings::Start() {
    // Listeners add up, so a second Start would make each slider move call its handler twice.
    if (_listening) return;
    _listening = true;
    auto follow = [this](Engine::Ref<Engine::Slider>& slider, void (Settings::*changed)()) {
        // The new value passed by the slider is dropped: the handlers read the slider themselves,
        // so they work the same when called as operations without an argument.
        if (slider) slider->OnValueChanged.AddListener([this, changed](float) { (this->*changed)(); });
    };
    follow(_musicVolume, &Settings::MusicVolumeChanged);
    follow(_sfxVolume, &Settings::SfxVolumeChanged);
    follow(_lookSensitivity, &Settings::LookSensitivityChanged);
    follow(_zoomSensitivity, &Settings::ZoomSensitivityChanged);
}

Settings* Settings::InScene() {
    if (!Instance()) DialogManager::Current().Create(kTemplateName);
    return Instance();
}

DialogInstance* Settings::Dialog() const { return GetComponent<DialogInstance>(); }

// ---- showing and answering ----

Settings::Snapshot Settings::Take() const {
    // Without a game manager both volumes read as full, 1. The other values come from the kit's
    // input and the display settings, which do not need it.
    const GameManager* manager = GameManager::Instance();
    const Kit::KitInput& input = KeyBindingsWindow::Input();
    return {manager ? manager->BackGroundAudioVolume() : 1, manager ? manager->EffectAudioVolume() : 1,
            input.LookSensitivity(), input.ZoomSensitivity(), input.InvertY(), Display::Fullscreen(),
            Display::FrameCap()};
}

// Writes back each value that Take reads, so a setting added to the snapshot must be added in both
// places or Cancel will miss it.
void Settings::PutBack(const Snapshot& old) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->SetBackGroundAudioVolume(old.music);
        manager->SetEffectAudioVolume(old.effects);
    }
    Kit::KitInput& input = KeyBindingsWindow::Input();
    input.SetLookSensitivity(old.look);
    input.SetZoomSensitivity(old.zoom);
    input.SetInvertY(old.invertY);
    Display::SetFullscreen(old.fullscreen);
    Display::SetFrameCap(old.frameCap);
}

void Settings::Show() {
    // Must come before the dialog opens: from then on the controls overwrite the live values, and
    // this copy is the only record of the old ones.
    _old = Take();
    _oldBackGroundAudioVolume = _old.music;
    ShowValues();
    if (DialogInstance* dialog = Dialog())
        dialog->Show({.doneCallback = [this](DialogInstance& d) { DoneCallback(d); },
                      .dialogButtons = DialogInstance::DialogButtonsType::Custom});
}

std::string Settings::OnOff(bool on) { return Text(on ? "Settings.On" : "Settings.Off"); }

// Reads everything afresh instead of trusting the controls, so the window shows what the settings
// really hold after a change.
void Settings::ShowValues() {
    const Snapshot now = Take();
    // Set without notifying, or filling in the sliders would run the change handlers and write the
    // values back as if the player had moved them.
    if (_musicVolume) _musicVolume->SetValueWithoutNotify(now.music);
    if (_sfxVolume) _sfxVolume->SetValueWithoutNotify(now.effects);
    if (_lookSensitivity) _lookSensitivity->SetValueWithoutNotify(now.look);
    if (_zoomSensitivity) _zoomSensitivity->SetValueWithoutNotify(now.zoom);
    SetLabel(_invertY, OnOff(now.invertY));
    SetLabel(_fullscreen, OnOff(now.fullscreen));
    SetLabel(_frameCap, now.frameCap == Display::kUncapped ? Text("Settings.Uncapped") : std::to_string(now.frameCap));
    // Falls back to the language's code when it has no name text: "en" is shown if "Language.en"
    // is missing.
    SetLabel(_language, LocaliseText::Get("Language." + LocaliseText::Language()).value_or(LocaliseText::Language()));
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
    // Any result other than Ok lands here, not just a Cancel button.
    PutBack(_old);
}

// ---- the controls ----

void Settings::MusicVolumeChanged() {
    // Needs both the manager and the slider; without a manager, moving the slider changes no
    // volume.
    if (GameManager* manager = GameManager::Instance(); manager && _musicVolume)
        manager->SetBackGroundAudioVolume(_musicVolume->Value());
}

void Settings::SfxVolumeChanged() {
    if (GameManager* manager = GameManager::Instance(); manager && _sfxVolume)
        manager->SetEffectAudioVolume(_sfxVolume->Value());
}

void Settings::LookSensitivityChanged() {
    if (_lookSensitivity) KeyBindingsWindow::Input().SetLookSensitivity(_lookSensitivity->Value());
}

void Settings::ZoomSensitivityChanged() {
    if (_zoomSensitivity) KeyBindingsWindow::Input().SetZoomSensitivity(_zoomSensitivity->Value());
}

void Settings::ToggleInvertY() {
    Kit::KitInput& input = KeyBindingsWindow::Input();
    input.SetInvertY(!input.InvertY());
    ShowValues();
}

void Settings::ToggleFullscreen() {
    Display::SetFullscreen(!Display::Fullscreen());
    ShowValues();
}

void Settings::NextFrameCap() {
    const auto& caps = Display::kFrameCaps;
    auto current = std::find(caps.begin(), caps.end(), Display::FrameCap());
    // Steps to the next cap and wraps from the last to the first. A current cap that is not in the
    // list also goes to the first, and the end iterator is tested before it is advanced.
    const auto next = current == caps.end() || current + 1 == caps.end() ? caps.begin() : current + 1;
    Display::SetFrameCap(*next);
    ShowValues();
}

void Settings::ShowKeyBindings() {
    if (KeyBindingsWindow* window = KeyBindingsWindow::InScene()) window->Show();
}

void Settings::LanguageChanged(int index) {
    const std::vector<std::string>& allowed = LocaliseText::AllowedLanguages();
    // Rejects the -1 of unreadable text as well as an index past the list, before the cast to an
    // unsigned type.
    if (index < 0 || index >= static_cast<int>(allowed.size())) return;
    LocaliseText::SetLanguage(allowed[static_cast<std::size_t>(index)]);
    // Refreshes all the labels, since On, Off and the uncapped text also depend on the language.
    ShowValues();
}

void Settings::NextLanguage() {
    const std::vector<std::string>& allowed = LocaliseText::AllowedLanguages();
    if (allowed.empty()) return;
    auto current = std::find(allowed.begin(), allowed.end(), LocaliseText::Language());
    // With three languages, index 2 gives (2 + 1) % 3 = 0, back to the first. A current language
    // that is not allowed starts at 0 too.
    const long index = current == allowed.end() ? 0 : (current - allowed.begin() + 1) % static_cast<long>(allowed.size());
    LanguageChanged(static_cast<int>(index));
}

}  // namespace Keelwork::UI::Dialogs

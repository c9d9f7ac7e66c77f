#pragma once
// The settings window: music and effects volume, the language. Ok keeps the
// changes and saves them; any other answer puts the volumes back. A scene
// without one gets it from the template "Dialog/Settings" when it is first
// needed.

#include "core/game_objects/components/singleton.h"
#include "platform/engine/object.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Keelwork::UI::Dialogs {

class DialogInstance;

class Settings : public GameObjects::Components::Singleton<Settings> {
    ZS_COMPONENT(Settings)
public:
    static constexpr std::string_view kTemplateName = "Settings";

    // Settings.
    Engine::Ref<Engine::Slider> _musicVolume;
    Engine::Ref<Engine::Slider> _sfxVolume;
    Engine::Ref<Engine::Text> _language;  // shows the current language's name

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void Start() override;

    static Settings* InScene();

    DialogInstance* Dialog() const;
    void Show();
    void DoneCallback(DialogInstance& dialog);
    // The music slider moved: the background volume follows.
    void MusicVolumeChanged();
    void SfxVolumeChanged();
    // The index-th allowed language.
    void LanguageChanged(int index);
    // The next allowed language after the current one, round.
    void NextLanguage();

    float OldBackGroundAudioVolume() const { return _oldBackGroundAudioVolume; }

private:
    void ShowValues();

    float _oldBackGroundAudioVolume = 1;
    float _oldEffectAudioVolume = 1;
    bool _listening = false;
};

}  // namespace Keelwork::UI::Dialogs

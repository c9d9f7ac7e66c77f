#pragma once
// The settings window: music and effects volume, look and zoomed look
// sensitivity, invert Y, fullscreen and frame cap, the language, and the
// key-bindings page. Ok keeps the changes and saves them; any other answer
// puts back the values the window changed (the language and the bindings
// stay as chosen). A scene without one gets it from the template
// "Dialog/Settings" when it is first needed.

#include "core/game_objects/components/singleton.h"
#include "platform/engine/object.h"

#include <string>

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
    Engine::Ref<Engine::Slider> _lookSensitivity;
    Engine::Ref<Engine::Slider> _zoomSensitivity;
    Engine::Ref<Engine::Text> _invertY;      // 开 / 关
    Engine::Ref<Engine::Text> _fullscreen;   // 开 / 关
    Engine::Ref<Engine::Text> _frameCap;     // 60 / 不限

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
    void LookSensitivityChanged();
    void ZoomSensitivityChanged();
    void ToggleInvertY();
    void ToggleFullscreen();
    void NextFrameCap();
    void ShowKeyBindings();

    float OldBackGroundAudioVolume() const { return _oldBackGroundAudioVolume; }

private:
    // What Cancel puts back.
    struct Snapshot {
        float music = 1, effects = 1, look = 0, zoom = 0;
        bool invertY = false, fullscreen = false;
        int frameCap = 0;
    };
    Snapshot Take() const;
    void PutBack(const Snapshot& old);
    void ShowValues();
    static std::string OnOff(bool on);

    float _oldBackGroundAudioVolume = 1;
    Snapshot _old;
    bool _listening = false;
};

}  // namespace Keelwork::UI::Dialogs

#pragma once
// The game manager's background music with a screen: StartStopBackgroundMusic
// plays or stops it as the screen is enabled and disabled; SetBackgroundMusic
// gives it the screen kind's tune (menus, levels), leaving a tune that
// already plays alone so music runs on from one menu to the next.

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"

namespace Keelwork::Audio::Components {

class StartStopBackgroundMusic : public Engine::Behaviour {
    ZS_COMPONENT(StartStopBackgroundMusic)
public:
    enum class ModeType { None = 0, Play = 1, Stop = 2 };

    ModeType Enable = ModeType::Play;
    ModeType Disable = ModeType::None;

    void Fields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Apply(ModeType mode);
};

class SetBackgroundMusic : public Engine::Behaviour {
    ZS_COMPONENT(SetBackgroundMusic)
public:
    Engine::AudioClipRef Clip;

    void Fields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
};

}  // namespace Keelwork::Audio::Components

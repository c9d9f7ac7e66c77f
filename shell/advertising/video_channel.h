#pragma once
// The video-channel subscription reward. SetPlayerPrefs writes its keys on
// the first run; YouTubeScript counts the subscription as done and grants
// gun number 2 the first time it is the selected gun on its screen.

#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <string>

namespace Engine {
class GameObject;
}

class SetPlayerPrefs : public Engine::Behaviour {
    ZS_COMPONENT(SetPlayerPrefs)
public:
    std::string YouTubeLink;  // written on the first run; nothing reads it

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
};

class YouTubeScript : public Engine::Behaviour {
    ZS_COMPONENT(YouTubeScript)
public:
    static constexpr int kGrantedGun = 2;

    Engine::Ref<Engine::GameObject> YouTubeBtn;
    bool isBtnEnabled = true;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void Start() override;
    void Update() override;
    void YouTubeScubscribe();

private:
    static int SelectedGunNumber();
    bool _subscribed = false;  // "YouTube" is 1; kept here so a frame reads no preference
};

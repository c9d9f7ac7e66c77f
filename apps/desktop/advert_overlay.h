#pragma once
// The desktop's stand-in for the phone's advert host. It shows a card over
// the game for each advert the game asks for, says plainly that it is not a
// real advert, and answers as the host would: a rewarded video watched to
// the end of its countdown answers "Reward", one closed early a "fail" text.
// The privacy-policy and more-games pages show local text. As soon as the
// game's advert object is there it is told that adverts can be shown.
//
// For screenshots and checks, ZOMBIE_OPEN_WINDOW=pause|settings|keys|reward
// opens that window once a level runs (the reward offer in any scene).

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/host.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Desktop {

class AdvertOverlay : public Engine::Host {
public:
    AdvertOverlay();  // becomes the host; the card waits, hidden, over every scene
    ~AdvertOverlay() override;
    AdvertOverlay(const AdvertOverlay&) = delete;
    AdvertOverlay& operator=(const AdvertOverlay&) = delete;

    void Call(std::string_view method, std::optional<std::string_view> argument) override;
};

class AdvertStandInCard : public Engine::Behaviour {
    ZS_COMPONENT(AdvertStandInCard)
public:
    static constexpr float kVideoSeconds = 5;

    void Awake() override;
    void Update() override;

    // Shows the card for a host method; false for methods that show nothing.
    bool Open(std::string_view method);
    void CloseNative();

private:
    enum class Kind { None, Video, Small, Page, Quit };
    void Show(Kind kind, std::string_view titleKey, const std::string& body);
    void Close();
    void Hide();
    void TellAdvertsCanShow();
    void OpenRequestedWindow();
    void CountDown();
    Engine::GameObject* Part(std::string_view name) const;
    static void SetText(Engine::GameObject* part, const std::string& text);

    Kind _kind = Kind::None;
    bool _native = false;
    float _secondsLeft = 0;
    int _shownSeconds = -1;
    bool _adTagSent = false;
    std::string _requestedWindow;
};

}  // namespace Desktop

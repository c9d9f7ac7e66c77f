#pragma once
// The advert component: one per process, surviving scene loads. It wraps the
// host calls for scene buttons, offers rewarded videos through its own reward
// dialog, keeps what to do when the host answers, and takes the host's two
// answers by name (SetAdTagToTrue, ReceiveRewardFromAndroid), the only ones
// the host may send.
//
//   AdEmpty::Ensure().ShowRewardPanel("观看广告增加500金币", [] { /* pay */ }, {});
//
// The time scale is 0 from the video request to the host's answer, which
// always puts it back to 1.

#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

class AdEmpty : public Engine::Behaviour {
    ZS_COMPONENT(AdEmpty)
public:
    using Action = std::function<void()>;

    // The template Ensure copies when no advert component exists yet.
    static constexpr std::string_view kTemplatePath = "Advert/AdEmpty";
    // Where the reward dialog sits under the advert object.
    static constexpr std::string_view kRewardDialogPath = "CustomCanvas/Panel/RewardDialog";

    // Settings.
    // Switches the platform log off for the whole process at the first update.
    bool SwitchOffLogOutput = true;

    // The host has said it can show adverts (only SetAdTagToTrue sets it).
    static bool AdTag;
    static AdEmpty* Instance() { return _instance; }
    // The advert component, made from its template when the scene has none.
    static AdEmpty& Ensure();

    Action onReward;  // cleared after it runs
    Action onFail;    // kept after it runs

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Host calls for scene buttons.
    void ADShowKaiPing();
    void ADShowBanner();
    void ADShowNative();
    void ADShowChaPing();
    void ADShowQuit();  // quits at once when no host can show the advert
    void ADShowMoreExciting();
    void ADShowMobileType();
    void YinSiZhengCe();
    void Btn_DisableShowBanner();
    void Btn_EnableShowBanner();
    void Btn_CloseNativeAd();
    void SignoutOnlyAccount();

    // Offers a rewarded video with `text`; `success` runs when it is watched,
    // `fail` (may be empty) when the host reports a failure.
    void ShowRewardPanel(const std::string& text, Action success, Action fail);
    // The same offer with nothing to pay; an empty text does nothing.
    void ShowRewardPanel(const std::string& text);
    // Offers "观看广告解锁"; when watched, hides `lockObject`.
    void UnlockGo(Engine::GameObject* lockObject);
    // Asks for the video at once: time stands still until the answer.
    void ADShowReward(const std::string& award);

    // The reward dialog's buttons.
    void Btn_Yes();
    void Btn_No();

    // The host's answers.
    void SetAdTagToTrue();
    void ReceiveRewardFromAndroid(const std::string& result);

    // The reward dialog, looked up once; none when the object has none.
    Engine::GameObject* RewardDialog();
    // "CustomCanvas" under the advert object, else the object tagged so.
    Engine::GameObject* Canvas();

private:
    void HookDialogButtons(Engine::GameObject& dialog);

    static inline AdEmpty* _instance = nullptr;
    Engine::Ref<Engine::GameObject> _rewardDialog;
    Engine::Ref<Engine::GameObject> _canvas;
    bool _rewardDialogLookedUp = false;
    std::string _answerName;  // the object name the host was allowed to answer
};

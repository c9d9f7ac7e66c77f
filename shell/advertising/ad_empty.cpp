/*
 * Offers rewarded videos, pays for them, and forwards other advert requests to AdvertisingSystem.
 * An offer keeps its actions in onReward and onFail and shows the dialog; Btn_Yes then asks for
 * the video, and ReceiveRewardFromAndroid runs the action that fits the answer. While AdTag is
 * false no host is asked for a video: ADShowReward answers itself, so the reward is paid before
 * the call returns. Awake makes the first component the single instance and allows the host's two
 * answers, which OnDestroy withdraws.
 */
#include "shell/advertising/ad_empty.h"

#include "core/game_objects/game_object_helper.h"
#include "core/ui/ui_helper.h"
#include "platform/engine/application.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/ui/selectable.h"
#include "shell/advertising/advertising_system.h"

using Keelwork::GameObjects::GameObjectHelper;

ZS_REGISTER_COMPONENT(AdEmpty);

bool AdEmpty::AdTag = false;

namespace {

constexpr std::string_view kAdTagAnswer = "SetAdTagToTrue";
constexpr std::string_view kRewardAnswer = "ReceiveRewardFromAndroid";
// Sent as the award and compared with the answer, so onReward runs only when exactly this text
// comes back.
constexpr std::string_view kRewardAward = "Reward";

}  // namespace

AdEmpty& AdEmpty::Ensure() {
    if (_instance) return *_instance;
    // The copy's Awake sets _instance, which is why it is tested again below: a template without
    // this component leaves it null.
    if (Engine::GameObject* original = Engine::LoadTemplate(kTemplatePath)) Engine::Instantiate(*original);
    if (!_instance) {
        // Without its template the component still pays rewards, with no dialog to offer them in.
        Engine::Log::Error("AdEmpty: the template {} is missing; the advert component has no reward dialog",
                           kTemplatePath);
        Engine::GameObject::Create("AdEmpty")->AddComponent<AdEmpty>();
    }
    return *_instance;
}

void AdEmpty::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, SwitchOffLogOutput); }

// Callers by name depend on these strings, so renaming a method must leave its string alone. The
// two host answers take theirs from the constants that Awake also passes to Allow, which keeps
// both in step.
void AdEmpty::Operations(Engine::OperationList& operations) {
    operations.Add("ADShowKaiPing", [this] { ADShowKaiPing(); });
    operations.Add("ADShowBanner", [this] { ADShowBanner(); });
    operations.Add("ADShowReward", [this](const std::string& award) { ADShowReward(award); });
    operations.Add("ADShowNative", [this] { ADShowNative(); });
    operations.Add("ADShowChaPing", [this] { ADShowChaPing(); });
    operations.Add("ADShowQuit", [this] { ADShowQuit(); });
    operations.Add("ADShowMoreExciting", [this] { ADShowMoreExciting(); });
    operations.Add("ADShowMobileType", [this] { ADShowMobileType(); });
    operations.Add("YinSiZhengCe", [this] { YinSiZhengCe(); });
    operations.Add("Btn_DisableShowBanner", [this] { Btn_DisableShowBanner(); });
    operations.Add("Btn_EnableShowBanner", [this] { Btn_EnableShowBanner(); });
    operations.Add("Btn_CloseNativeAd", [this] { Btn_CloseNativeAd(); });
    operations.Add("SignoutOnlyAccount", [this] { SignoutOnlyAccount(); });
    operations.Add("ShowRewardPanel", [this](const std::string& text) { ShowRewardPanel(text); });
    operations.Add("Btn_Yes", [this] { Btn_Yes(); });
    operations.Add("Btn_No", [this] { Btn_No(); });
    operations.Add(std::string(kAdTagAnswer), [this] { SetAdTagToTrue(); });
    operations.Add(std::string(kRewardAnswer), [this](const std::string& result) { ReceiveRewardFromAndroid(result); });
}

// ---- the one instance ----

void AdEmpty::Awake() {
    Engine::Log::Info("awake()...");
    // A second copy, such as one in a newly loaded scene, removes its whole object and returns
    // before touching the instance or what the host is allowed to call.
    if (_instance && _instance != this) {
        Engine::Log::Info("销毁自身");
        Engine::Destroy(&GetGameObject());
        return;
    }
    Engine::Log::Info("赋值自身instance");
    _instance = this;
    GetGameObject().SetKeepAcrossLoads(true);
    // The host may answer this object, and only with these two.
    _answerName = GetGameObject().Name();
    Engine::HostBridge::Allow(_answerName, std::string(kAdTagAnswer));
    Engine::HostBridge::Allow(_answerName, std::string(kRewardAnswer));
}

void AdEmpty::Start() {
    if (_instance == this && SwitchOffLogOutput) Engine::Log::SetEnabled(false);
}

void AdEmpty::OnDestroy() {
    // A rejected copy passes through here too and must not withdraw the real instance's answers.
    // The name saved in Awake is used below because the object may have been renamed since.
    if (_instance != this) return;
    Engine::HostBridge::Disallow(_answerName);
    _instance = nullptr;
}

// ---- host calls for scene buttons ----

void AdEmpty::ADShowKaiPing() { AdvertisingSystem::ADShowKaiPing(); }
void AdEmpty::ADShowBanner() { AdvertisingSystem::ADShowBanner(); }
void AdEmpty::ADShowNative() { AdvertisingSystem::ADShowNative(); }
void AdEmpty::ADShowChaPing() { AdvertisingSystem::ADShowChaPing(); }
void AdEmpty::ADShowQuit() {
    if (!AdTag) {
        Engine::Application::Quit();
        return;
    }
    AdvertisingSystem::ADShowQuit();
}
void AdEmpty::ADShowMoreExciting() { AdvertisingSystem::ADShowMoreExciting(); }
void AdEmpty::ADShowMobileType() { AdvertisingSystem::ADShowMobileType(); }
void AdEmpty::YinSiZhengCe() { AdvertisingSystem::YinSiZhengCe(); }
void AdEmpty::Btn_DisableShowBanner() { AdvertisingSystem::CallHost("DisableShowBanner", "DisableShowBanner"); }
void AdEmpty::Btn_EnableShowBanner() { AdvertisingSystem::CallHost("EnableShowBanner", "EnableShowBanner"); }
void AdEmpty::Btn_CloseNativeAd() { AdvertisingSystem::CallHost("CloseNativeAd", "DestroyNativeAd"); }
void AdEmpty::SignoutOnlyAccount() { AdvertisingSystem::CallHost("", "SignOutOnlyAccount"); }

// ---- the reward flow ----

void AdEmpty::ShowRewardPanel(const std::string& text, Action success, Action fail) {
    Engine::GameObject* dialog = text.empty() || !AdTag ? nullptr : RewardDialog();
    if (!dialog) {
        // No offer to make (no text, or no host to show a video): ask at once.
        onReward = std::move(success);
        // onReward must be set by now, because with AdTag false this call runs it before
        // returning.
        ADShowReward(std::string(kRewardAward));
        onFail = std::move(fail);
        return;
    }
    Keelwork::UI::Other::UIHelper::SetTextOnChildGameObject(dialog, "Text_Dialog", text, true);
    dialog->SetActive(true);
    onReward = std::move(success);
    onFail = std::move(fail);
}

void AdEmpty::ShowRewardPanel(const std::string& text) {
    if (text.empty()) return;
    ShowRewardPanel(text, {}, {});
}

void AdEmpty::UnlockGo(Engine::GameObject* lockObject) {
    // The answer may come much later, so the action holds a Ref and asks it for the object only
    // when it runs.
    Engine::Ref<Engine::GameObject> lock(lockObject);
    ShowRewardPanel("观看广告解锁", [lock] { GameObjectHelper::SafeSetActive(lock.Get(), false); }, {});
}

void AdEmpty::ADShowReward(const std::string& award) {
    // Time has to stop before the answer can come: without AdTag, ReceiveRewardFromAndroid runs
    // inside this call and sets the scale back to 1, so stopping afterwards would leave time at 0.
    Engine::Time::SetTimeScale(0);
    if (AdTag) {
        AdvertisingSystem::ADShowReward(award);
        return;
    }
    Engine::Log::Info("ADShowReward:{}", award);
    ReceiveRewardFromAndroid(award);
}

void AdEmpty::Btn_Yes() {
    Engine::Time::SetTimeScale(0);
    GameObjectHelper::SafeSetActive(RewardDialog(), false);
    ADShowReward(std::string(kRewardAward));
}

// Declining runs neither action and leaves the time scale as it was.
void AdEmpty::Btn_No() { GameObjectHelper::SafeSetActive(RewardDialog(), false); }

// ---- the host's answers ----

void AdEmpty::SetAdTagToTrue() { AdTag = true; }

void AdEmpty::ReceiveRewardFromAndroid(const std::string& result) {
    // The lowercase word may stand anywhere: "load_fail" is a failure, "Failed" is not. An answer
    // that fits neither branch runs no action but still restores the time scale.
    if (result.find("fail") != std::string::npos) {
        if (onFail) onFail();
    } else if (result == kRewardAward && onReward) {
        // Cleared before it runs, so an action that asks for another video keeps its own.
        Action reward = std::move(onReward);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        onReward = nullptr;
        reward();
    }
    Engine::Time::SetTimeScale(1);
}

// ---- the dialog ----

Engine::GameObject* AdEmpty::RewardDialog() {
    if (!_rewardDialogLookedUp) {
        // Set even when nothing is found, so a missing dialog is searched for only once. It also
        // keeps the buttons from being hooked twice, which would make one press ask for two
        // videos.
        _rewardDialogLookedUp = true;
        Engine::Transform* found = GetTransform().Find(kRewardDialogPath);
        _rewardDialog = found ? &found->GetGameObject() : nullptr;
        if (_rewardDialog) HookDialogButtons(*_rewardDialog);
    }
    return _rewardDialog.Get();
}

void AdEmpty::HookDialogButtons(Engine::GameObject& dialog) {
    auto hook = [&](std::string_view name, void (AdEmpty::*press)()) {
        if (auto* button = GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Button>(&dialog, name, true))
            button->OnClick.AddListener([this, press] { (this->*press)(); });
    };
    hook("Button_Yes", &AdEmpty::Btn_Yes);
    hook("Button_No", &AdEmpty::Btn_No);
}

Engine::GameObject* AdEmpty::Canvas() {
    // Unlike the dialog, a canvas that was not found is looked for again at the next call.
    if (!_canvas) {
        Engine::Transform* own = GetTransform().Find("CustomCanvas");
        _canvas = own ? &own->GetGameObject() : Engine::GameObject::FindWithTag("CustomCanvas");
    }
    return _canvas.Get();
}

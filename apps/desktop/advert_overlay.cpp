/*
 * Stands in for an advert host by drawing a card over the game. The host object hands requests to
 * a card component that outlives scene loads and is made again if it cannot be found. Open picks
 * the kind of card, Show lays it out and Hide puts it back to waiting. A video is then driven by
 * Update until either its countdown or the player's Close sends the answer the game is owed.
 */
#include "apps/desktop/advert_overlay.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/engine/application.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"
#include "shell/advertising/ad_empty.h"
#include "shell/advertising/components/advert_buttons.h"
#include "shell/dialogs/pause_window.h"
#include "shell/dialogs/settings.h"
#include "structure/levels/level_manager.h"

#include <cmath>
#include <cstdlib>

namespace Desktop {

using Keelwork::GameObjects::GameObjectHelper;
using Keelwork::Localisation::LocaliseText;

ZS_REGISTER_COMPONENT(AdvertStandInCard);

namespace {

constexpr std::string_view kCardTemplate = "Advert/StandInCard";
constexpr float kSmallScale = 0.45f;  // a corner card, the size of a phone's native advert

std::string Text(std::string_view key) { return LocaliseText::Get(key).value_or(std::string(key)); }

AdvertStandInCard* FindCard() { return Engine::FindObjectOfType<AdvertStandInCard>(true); }

// Without the template, an empty object carries the component instead, so code that looks up a
// part must cope with finding none.
AdvertStandInCard* MakeCard() {
    Engine::GameObject* original = Engine::LoadTemplate(kCardTemplate);
    Engine::GameObject* root = original ? Engine::Instantiate(*original) : Engine::GameObject::Create("AdvertStandIn");
    root->SetKeepAcrossLoads(true);
    return root->AddComponent<AdvertStandInCard>();
}

}  // namespace

// ---- the host ----

AdvertOverlay::AdvertOverlay() {
    Engine::HostBridge::Install(this);
    MakeCard();
}

AdvertOverlay::~AdvertOverlay() {
    // Another host may have been installed since, so only our own registration is withdrawn.
    if (Engine::HostBridge::Installed() == this) Engine::HostBridge::Install(nullptr);
}

// The argument is not used and Open's result is dropped, so a method that shows nothing passes
// silently.
void AdvertOverlay::Call(std::string_view method, std::optional<std::string_view>) {
    AdvertStandInCard* card = FindCard();
    if (!card) card = MakeCard();
    if (method == "DestroyNativeAd")
        card->CloseNative();
    else
        card->Open(method);
}

// ---- the card ----

void AdvertStandInCard::Awake() {
    if (const char* requested = std::getenv("ZOMBIE_OPEN_WINDOW")) _requestedWindow = requested;
    auto hook = [this](std::string_view name, auto action) {
        if (Engine::GameObject* part = Part(name))
            if (auto* button = part->GetComponent<Engine::Button>()) button->OnClick.AddListener(action);
    };
    hook("Close", [this] { Close(); });
    hook("QuitGame", [] { Engine::Application::Quit(); });
}

Engine::GameObject* AdvertStandInCard::Part(std::string_view name) const {
    return GameObjectHelper::GetChildNamedGameObject(&GetGameObject(), name, true);
}

// Empty text switches the whole part off and later text switches it on again; this is how the
// countdown line disappears from cards that are not videos.
void AdvertStandInCard::SetText(Engine::GameObject* part, const std::string& text) {
    if (!part) return;
    if (auto* label = part->GetComponent<Engine::Text>()) label->SetText(text);
    part->SetActive(!text.empty());
}

bool AdvertStandInCard::Open(std::string_view method) {
    if (_kind == Kind::Video) return false;  // the video plays on; its answer is still owed
    if (method == "ADShowReward") {
        Show(Kind::Video, "Advert.VideoTitle", Text("Advert.VideoBody"));
        _secondsLeft = kVideoSeconds;
        // No time left ever rounds up to -1, so the CountDown call below writes the number at once
        // instead of waiting for a change. At 60 frames a second, 5 becomes about 4.98 and still
        // shows as 5.
        _shownSeconds = -1;
        CountDown();
    } else if (method == "ADShowNative" || method == "ADShowNative_IntervalTime" ||
               method == "ADShowNative_IntervalNumber") {
        Show(Kind::Small, "Advert.Native", Text("Advert.SmallBody"));
        // Set after Show, which clears it; otherwise CloseNative would leave this card up.
        _native = true;
    } else if (method == "ADShowBanner") {
        Show(Kind::Small, "Advert.Banner", Text("Advert.SmallBody"));
    } else if (method == "ADShowChaPing") {
        Show(Kind::Small, "Advert.Interstitial", Text("Advert.SmallBody"));
    } else if (method == "ADShowKaiPing") {
        Show(Kind::Small, "Advert.OpenScreen", Text("Advert.SmallBody"));
    } else if (method == "ADShowMobileType") {
        Show(Kind::Small, "Advert.MobileType", Text("Advert.SmallBody"));
    } else if (method == "ADShowQuit") {
        Show(Kind::Quit, "Advert.Quit", Text("Advert.QuitBody"));
    } else if (method == "YinSiZhengCe") {
        Show(Kind::Page, "Advert.Privacy", Engine::Resources::LoadText("Advert/PrivacyPolicy").value_or(""));
    } else if (method == "MoreExciting") {
        Show(Kind::Page, "Advert.MoreGames", Engine::Resources::LoadText("Advert/MoreGames").value_or(""));
    } else {
        return false;  // banner switches and sign-out have nothing to show here
    }
    return true;
}

// Small cards sit in the corner and leave the game usable; the others cover it.
void AdvertStandInCard::Show(Kind kind, std::string_view titleKey, const std::string& body) {
    // The old card is replaced with no answer sent, which works only because Open turns requests
    // away while a video plays.
    _kind = kind;
    _native = false;
    const bool small = kind == Kind::Small;  // a corner card that leaves the game usable
    GameObjectHelper::SafeSetActive(Part("Dim"), !small);
    if (Engine::GameObject* card = Part("Card")) {
        if (auto* rect = card->GetComponent<Engine::RectTransform>()) {
            // Anchors and pivot share one point, so scaling to 0.45 shrinks the card towards its
            // corner and the 24-unit offset is measured from there. The other kinds are centred at
            // full size.
            const Engine::Vec2 corner = small ? Engine::Vec2(1, 0) : Engine::Vec2(0.5f, 0.5f);
            rect->SetAnchorMin(corner);
            rect->SetAnchorMax(corner);
            rect->SetPivot(corner);
            rect->SetAnchoredPosition(small ? Engine::Vec2(-24, 24) : Engine::Vec2(0));
            card->GetTransform().SetLocalScale(Engine::Vec3(small ? kSmallScale : 1));
        }
        card->SetActive(true);
    }
    SetText(Part("Title"), Text(titleKey));
    SetText(Part("Body"), body);
    SetText(Part("Countdown"), "");
    GameObjectHelper::SafeSetActive(Part("QuitGame"), kind == Kind::Quit);
}

void AdvertStandInCard::CloseNative() {
    // Only a native card is taken down: a banner or video opened since has cleared _native and
    // stays.
    if (_native) Hide();
}

// Closed by the player: a video not watched to its end is a failure.
void AdvertStandInCard::Close() {
    // Read before Hide, which resets the kind. Hide in turn comes before the answer, so a receiver
    // that asks for another advert while handling it is not refused by Open.
    const bool unfinishedVideo = _kind == Kind::Video;
    Hide();
    if (unfinishedVideo) Engine::HostBridge::AnswerReceiver("ReceiveRewardFromAndroid", "video closed early: fail");
}

void AdvertStandInCard::Hide() {
    _kind = Kind::None;
    _native = false;
    GameObjectHelper::SafeSetActive(Part("Dim"), false);
    GameObjectHelper::SafeSetActive(Part("Card"), false);
}

// ---- each frame ----

void AdvertStandInCard::Update() {
    TellAdvertsCanShow();
    OpenRequestedWindow();
    if (_kind == Kind::Video) CountDown();
}

// The video plays on real time: the game stands still while it does.
void AdvertStandInCard::CountDown() {
    _secondsLeft -= Engine::Time::UnscaledDeltaTime();
    if (_secondsLeft <= 0) {
        // Hide sets the kind to None, so Update stops calling here and the reward is answered
        // once.
        Hide();
        Engine::HostBridge::AnswerReceiver("ReceiveRewardFromAndroid", "Reward");
        return;
    }
    const int seconds = static_cast<int>(std::ceil(_secondsLeft));
    // The text is formatted only when the whole number changes: 3.98 and 3.02 both show 4.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    SetText(Part("Countdown"), LocaliseText::Format("Advert.Countdown", {seconds}));
}

// Once: the advert object is made here if the scene has none, so it is there to hear it.
void AdvertStandInCard::TellAdvertsCanShow() {
    if (_adTagSent) return;
    _adTagSent = true;
    AdEmpty::Ensure();
    Engine::HostBridge::AnswerReceiver("SetAdTagToTrue");
}

void AdvertStandInCard::OpenRequestedWindow() {
    // The request stays stored through the early returns here and below, and is tried again next
    // frame.
    if (_requestedWindow.empty() || !AdEmpty::AdTag) return;
    using Keelwork::GameStructure::Levels::LevelManager;
    LevelManager* level = LevelManager::Instance();
    if (_requestedWindow == "reward") {
        OnButtonClickWatchVideoForCoins::Offer();
    } else {
        if (!level || !level->IsLevelRunning()) return;
        // Each value goes one step deeper: "pause" stops after PauseLevel, "settings" also calls
        // Options, and "keys" then asks the settings dialog for its key bindings. The order
        // matters, as each step looks up the dialog that the one before leads to.
        level->PauseLevel();
        auto* window = Keelwork::UI::Dialogs::PauseWindow::Instance();
        if (window && (_requestedWindow == "settings" || _requestedWindow == "keys")) window->Options();
        if (_requestedWindow == "keys")
            if (auto* settings = Keelwork::UI::Dialogs::Settings::Instance()) settings->ShowKeyBindings();
    }
    // Cleared so that the window is opened once, not on each frame.
    _requestedWindow.clear();
}

}  // namespace Desktop

// The advert bridge: host calls by name, the reward offer and the host's
// answers, which only the advert component may receive.

#include "shell/advertising/ad_empty.h"
#include "shell/advertising/advertising_system.h"

#include "platform/engine/application.h"
#include "platform/engine/objects.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include "../support/log_capture.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the advert component from both sides: through its methods and dialog buttons as the game
// would, and through the host's answers. The two actions count into the fixture, so a test can see
// how often each ran.
class AdvertisingTest : public ShellFixture {
protected:
    AdEmpty& Advert() { return AdEmpty::Ensure(); }
    Engine::GameObject* Dialog() { return Advert().RewardDialog(); }
    // Invokes the button's click event directly, without pointer input. The assertion only leaves
    // this helper; the calling test goes on after a failure.
    void Press(std::string_view name) {
        Engine::Transform* found = Dialog()->GetTransform().Find(std::string("Card/") + std::string(name));
        ASSERT_NE(found, nullptr) << name;
        found->GetGameObject().GetComponent<Engine::Button>()->OnClick.Invoke();
    }
    std::string OfferText() {
        Engine::Transform* found = Dialog()->GetTransform().Find("Card/Text_Dialog");
        return found ? found->GetGameObject().GetComponent<Engine::Text>()->GetText() : "";
    }
    bool Answer(std::string_view result) { return host.AnswerReward(result); }

    int rewards = 0, failures = 0;
    AdEmpty::Action reward = [this] { ++rewards; };
    AdEmpty::Action fail = [this] { ++failures; };
};

// Each scene-button operation reaches its host method, with the award as the
// only argument any of them carries.
TEST_F(AdvertisingTest, EveryOperationCallsItsHostMethod) {
    // AdTag is static, so it is set on the class and holds for whichever advert component is in
    // use.
    AdEmpty::AdTag = true;
    struct Case {
        std::function<void()> call;
        std::string expected;
    };
    AdEmpty& advert = Advert();
    // The host's names do not always match the methods': ADShowMoreExciting calls "MoreExciting"
    // and Btn_CloseNativeAd calls "DestroyNativeAd". A recorded call is the method name, followed
    // by a space and the argument if there is one.
    const std::vector<Case> cases = {
        {[&] { advert.ADShowKaiPing(); }, "ADShowKaiPing"},
        {[&] { advert.ADShowBanner(); }, "ADShowBanner"},
        {[&] { advert.ADShowReward("Reward"); }, "ADShowReward Reward"},
        {[&] { advert.ADShowNative(); }, "ADShowNative"},
        {[] { AdvertisingSystem::ADShowNative_IntervalTime(); }, "ADShowNative_IntervalTime"},
        {[] { AdvertisingSystem::ADShowNative_IntervalNumber(); }, "ADShowNative_IntervalNumber"},
        {[&] { advert.ADShowChaPing(); }, "ADShowChaPing"},
        {[&] { advert.ADShowQuit(); }, "ADShowQuit"},
        {[&] { advert.ADShowMoreExciting(); }, "MoreExciting"},
        {[&] { advert.ADShowMobileType(); }, "ADShowMobileType"},
        {[&] { advert.YinSiZhengCe(); }, "YinSiZhengCe"},
        {[&] { advert.Btn_DisableShowBanner(); }, "DisableShowBanner"},
        {[&] { advert.Btn_EnableShowBanner(); }, "EnableShowBanner"},
        {[&] { advert.Btn_CloseNativeAd(); }, "DestroyNativeAd"},
        {[&] { advert.SignoutOnlyAccount(); }, "SignOutOnlyAccount"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison also fails when an operation makes a second
        // call.
        host.ClearCalls();
        c.call();
        EXPECT_EQ(Calls(), std::vector<std::string>{c.expected});
    }
    // ADShowQuit was among the calls. With a host installed the request is only passed on, and the
    // application itself does not quit.
    EXPECT_FALSE(Engine::Application::IsQuitting());
}

TEST_F(AdvertisingTest, WithoutAHostTheRewardIsPaidAtOnceAndQuitQuits) {
    Engine::HostBridge::Install(nullptr);
    Advert().ShowRewardPanel("观看广告增加500金币", reward, fail);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Dialog()->ActiveSelf());
    // No video was shown, so time is running at its normal rate.
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    Advert().ADShowNative();  // no host: nothing happens, nothing breaks
    Advert().ADShowQuit();
    EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST_F(AdvertisingTest, TheOfferWaitsForYesThenTheVideoStopsTimeUntilTheAnswer) {
    AdEmpty::AdTag = true;
    Advert().ShowRewardPanel("观看广告增加500金币", reward, fail);
    ASSERT_TRUE(Dialog()->ActiveSelf());
    EXPECT_EQ(OfferText(), "观看广告增加500金币");
    EXPECT_TRUE(Calls().empty());

    Press("Button_No");  // declined: nothing asked, nothing paid, the actions stay
    EXPECT_FALSE(Dialog()->ActiveSelf());
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(rewards, 0);

    // Declining closed the offer, so it has to be shown again before Yes can be pressed.
    Advert().ShowRewardPanel("观看广告增加500金币", reward, fail);
    Press("Button_Yes");
    EXPECT_FALSE(Dialog()->ActiveSelf());
    EXPECT_EQ(Calls(), std::vector<std::string>{"ADShowReward Reward"});
    // Time stands still from the request until the host answers.
    EXPECT_EQ(Engine::Time::TimeScale(), 0);

    EXPECT_TRUE(Answer("Reward"));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    Answer("Reward");  // the same answer again pays nothing
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertisingTest, FailureAnswersRunTheFailureEveryTimeAndOtherTextsOnlyRestoreTime) {
    AdEmpty::AdTag = true;
    // Set directly instead of through the offer, so only the handling of the answers is tested
    // here.
    Advert().onReward = reward;
    Advert().onFail = fail;
    for (std::string_view answer : {"video failed", "fail"}) {
        Advert().ADShowReward("Reward");
        Answer(answer);
        EXPECT_EQ(Engine::Time::TimeScale(), 1);
    }
    // One failure per answer: the failure action is still there after it has run, unlike the
    // reward, which is paid once.
    EXPECT_EQ(failures, 2);
    // The answer must match exactly: "reward" differs from "Reward" in case and "Rewarded" is
    // longer, so neither pays, and neither counts as a failure.
    for (std::string_view answer : {"", "reward", "Rewarded"}) {
        Advert().ADShowReward("Reward");
        Answer(answer);
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << answer;
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 2);
}

TEST_F(AdvertisingTest, HostAnswersReachOnlyTheAdvertComponentsTwoOperations) {
    Advert().onReward = reward;
    // Time is stopped by hand so that a refused answer which still got through would show, since
    // an accepted one sets the scale back to 1.
    Engine::Time::SetTimeScale(0);
    LogCapture log;
    const std::string name = Advert().GetGameObject().Name();
    // Refused in turn: an operation that exists but is not open to the host, the right operation
    // on another object, and a text of 300 characters. Each must leave one warning.
    EXPECT_FALSE(Engine::HostBridge::Answer(name, "ADShowQuit"));
    EXPECT_FALSE(Engine::HostBridge::Answer("GameManager", "ReceiveRewardFromAndroid", "Reward"));
    EXPECT_FALSE(Engine::HostBridge::Answer(name, "ReceiveRewardFromAndroid", std::string(300, 'x')));
    EXPECT_EQ(log.Warnings().size(), 3u);
    EXPECT_FALSE(Engine::Application::IsQuitting());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);

    // The advert tag is the other operation the host may call, and it still gets through after the
    // refusals.
    EXPECT_TRUE(host.SendAdTag());
    EXPECT_TRUE(AdEmpty::AdTag);
}

TEST_F(AdvertisingTest, ASecondAdvertComponentGoesAndTheFirstSurvivesSceneLoads) {
    AdEmpty& first = Advert();
    Engine::GameObject* second = Engine::GameObject::Create("AdEmpty 2");
    second->AddComponent<AdEmpty>();
    const Engine::Ref<Engine::GameObject> secondHandle = second;  // the object itself is freed with its destruction
    // The extra component is destroyed along with its object, which takes a step to happen.
    Step();
    EXPECT_EQ(secondHandle.Get(), nullptr);
    EXPECT_EQ(AdEmpty::Instance(), &first);
    EXPECT_TRUE(first.GetGameObject().KeepAcrossLoads());
}

TEST_F(AdvertisingTest, LogOutputStopsAtTheFirstUpdateWhenAsked) {
    Engine::GameObject* object = Engine::GameObject::Create("AdEmpty");
    // The object is inactive while the component is added, so the option is already set when the
    // component wakes.
    object->SetActive(false);
    object->AddComponent<AdEmpty>()->SwitchOffLogOutput = true;
    object->SetActive(true);
    // Waking alone must not switch the log off; that waits for the first update.
    EXPECT_TRUE(Engine::Log::Enabled());
    Step();
    EXPECT_FALSE(Engine::Log::Enabled());
    // The log switch is shared by the whole process, so it is turned back on for the tests that
    // follow.
    Engine::Log::SetEnabled(true);
}

}  // namespace

/*
 * Checks how a component that listens for one or two message classes joins and leaves the
 * messenger's listeners, and how messages reach its RunMethod overloads. MakeShow sets the
 * subscribe type on an inactive object and then activates it, so the choice is known when the
 * component wakes. The tests read the result from listener counts by message name and from the
 * last values the component stored. A manager has to exist before the component is activated; one
 * test reverses that order on purpose.
 */
#include "core/messaging/components/run_on_message.h"

#include "structure/players/messages/player_messages.h"

#include "../support/game_manager_fixture.h"
#include "../support/log_capture.h"

#include <gtest/gtest.h>

using namespace Keelwork;
using Keelwork::GameStructure::GameManager;
using Keelwork::Messaging::Components::RunOnMessage;
using Keelwork::Messaging::Components::SubscribeTypeOptions;
using Lives = Keelwork::GameStructure::Players::Messages::LivesChangedMessage;
using Health = Keelwork::GameStructure::Players::Messages::HealthChangedMessage;

namespace {

class ShowLives : public RunOnMessage<Lives> {
    ZS_COMPONENT(ShowLives)
public:
    // Answering true counts as handling the message, which ends the delivery of a SendToFirst
    // message here.
    bool RunMethod(Lives& message) override {
        shown = message.NewLives;
        return true;
    }
    bool IsListenerAdded() const { return _isListenerAdded; }
    int shown = -1;
};

class ShowLivesAndHealth : public RunOnMessage<Lives, Health> {
    ZS_COMPONENT(ShowLivesAndHealth)
public:
    bool RunMethod(Lives& message) override {
        lives = message.NewLives;
        return false;
    }
    bool RunMethod(Health& message) override {
        health = message.NewHealth;
        return false;
    }
    int lives = -1;
    float health = -1;
};

class RunOnMessageTest : public GameManagerFixture {
protected:
    static int Listeners(std::string_view name) { return GameManager::Messenger()->ListenerCount(name); }

    template <class T>
    T* MakeShow(SubscribeTypeOptions subscribeType) {
        Engine::GameObject* object = Engine::GameObject::Create("Show");
        object->SetActive(false);
        T* show = object->AddComponent<T>();
        show->SubscribeType = subscribeType;
        // Awake and OnEnable run inside this call, so those two kinds of subscription are in place
        // when MakeShow returns. Start waits for the next Step.
        object->SetActive(true);
        return show;
    }
};

// Listeners of "LivesChangedMessage" after each moment of the component's life.
TEST_F(RunOnMessageTest, EachSubscribeTypeHasItsMoments) {
    struct Case {
        SubscribeTypeOptions type;
        int afterAwake, afterStart, afterDisable, afterEnable, afterDestroy;
    };
    // A count of -1 means the messenger has never had a listener for that name, while 0 means the
    // last one left. StartDestroy therefore reads -1 after Awake and 1 after the first Step.
    const Case cases[] = {
        {SubscribeTypeOptions::AwakeDestroy, 1, 1, 1, 1, 0},
        {SubscribeTypeOptions::StartDestroy, -1, 1, 1, 1, 0},
        {SubscribeTypeOptions::EnableDisable, 1, 1, 0, 1, 0},
    };
    for (const Case& test : cases) {
        // A new messenger is needed for each row: the AwakeDestroy row ends at 0, and the
        // StartDestroy row must begin at -1.
        Restart();
        MakeManager();
        ShowLives* show = MakeShow<ShowLives>(test.type);
        int type = static_cast<int>(test.type);
        EXPECT_EQ(Listeners("LivesChangedMessage"), test.afterAwake) << type;
        Step();
        EXPECT_EQ(Listeners("LivesChangedMessage"), test.afterStart) << type;
        show->SetEnabled(false);
        EXPECT_EQ(Listeners("LivesChangedMessage"), test.afterDisable) << type;
        show->SetEnabled(true);
        EXPECT_EQ(Listeners("LivesChangedMessage"), test.afterEnable) << type;
        Engine::Destroy(&show->GetGameObject());
        Step();
        EXPECT_EQ(Listeners("LivesChangedMessage"), test.afterDestroy) << type;
    }
}

TEST_F(RunOnMessageTest, MessageReachesRunMethodWhoseAnswerIsTheListenersAnswer) {
    MakeManager();
    ShowLives* first = MakeShow<ShowLives>(SubscribeTypeOptions::EnableDisable);
    ShowLives* second = MakeShow<ShowLives>(SubscribeTypeOptions::EnableDisable);
    Lives message(2, 3);
    // Both components are subscribed and the first was added earlier, so it is asked first and its
    // true keeps the message from the second.
    message.SendMode = Messaging::BaseMessage::SendModeType::SendToFirst;
    GameManager::SafeTriggerMessage(message);
    EXPECT_EQ(first->shown, 2);
    EXPECT_EQ(second->shown, -1);  // the first one handled it
}

TEST_F(RunOnMessageTest, ComponentSubscribedWithoutAGameManagerNeverUnsubscribes) {
    ShowLives* show = MakeShow<ShowLives>(SubscribeTypeOptions::EnableDisable);
    EXPECT_FALSE(show->IsListenerAdded());
    MakeManager();
    LogCapture log;
    show->SetEnabled(false);  // would be a removal of a class nobody ever heard
    EXPECT_FALSE(log.HasWarning({"LivesChangedMessage"}));
    // Still -1 and not 0: neither the activation nor the disabling touched this name.
    EXPECT_EQ(Listeners("LivesChangedMessage"), -1);
}

TEST_F(RunOnMessageTest, TwoMessageFormHearsBothClasses) {
    MakeManager();
    ShowLivesAndHealth* show = MakeShow<ShowLivesAndHealth>(SubscribeTypeOptions::AwakeDestroy);
    GameManager::SafeQueueMessage<Lives>(1, 2);
    GameManager::SafeQueueMessage<Health>(0.25f, 1.0f);
    Step();
    EXPECT_EQ(show->lives, 1);
    EXPECT_FLOAT_EQ(show->health, 0.25f);
    // Destroying the object once has to remove both subscriptions, which are counted separately
    // below.
    Engine::Destroy(&show->GetGameObject());
    Step();
    EXPECT_EQ(Listeners("LivesChangedMessage"), 0);
    EXPECT_EQ(Listeners("HealthChangedMessage"), 0);
}

}  // namespace

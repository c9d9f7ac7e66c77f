#pragma once
// The base of components that react to one message class (or two): they
// subscribe through the game manager at the moment SubscribeType names and
// unsubscribe at the matching one, and each message reaches RunMethod.
//
//   class ShowCoins : public RunOnMessage<PlayerCoinsChangedMessage> {
//       bool RunMethod(PlayerCoinsChangedMessage& message) override { ... }
//   };

#include "core/messaging/listener.h"
#include "platform/engine/component.h"
#include "structure/game_manager/game_manager.h"

#include <type_traits>

namespace Keelwork::Messaging::Components {

struct RunOnMessageAttribute {
    enum class SubscribeTypeOptions { AwakeDestroy = 0, StartDestroy = 1, EnableDisable = 2 };
};

using SubscribeTypeOptions = RunOnMessageAttribute::SubscribeTypeOptions;

// When the subscription starts and ends, shared by both forms.
class RunOnMessageBase : public Engine::Behaviour {
public:
    SubscribeTypeOptions SubscribeType = SubscribeTypeOptions::EnableDisable;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, SubscribeType); }

    void Awake() override { SubscribeAt(SubscribeTypeOptions::AwakeDestroy); }
    void Start() override { SubscribeAt(SubscribeTypeOptions::StartDestroy); }
    void OnEnable() override { SubscribeAt(SubscribeTypeOptions::EnableDisable); }
    void OnDisable() override { UnsubscribeAt(SubscribeTypeOptions::EnableDisable); }
    void OnDestroy() override {
        UnsubscribeAt(SubscribeTypeOptions::AwakeDestroy);
        UnsubscribeAt(SubscribeTypeOptions::StartDestroy);
    }

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

private:
    void SubscribeAt(SubscribeTypeOptions moment) {
        if (SubscribeType == moment) Subscribe();
    }
    void UnsubscribeAt(SubscribeTypeOptions moment) {
        if (SubscribeType == moment) Unsubscribe();
    }
};

template <class T1, class T2 = void>
class RunOnMessage;

template <class T>
class RunOnMessage<T, void> : public RunOnMessageBase {
public:
    virtual bool RunMethod(T& message) = 0;

protected:
    void Subscribe() override {
        _isListenerAdded = GameStructure::GameManager::SafeAddListener<T>(Listener::Of<&RunOnMessage::OnMessage>(this));
    }
    // Only what was added is removed; the flag stays as it was.
    void Unsubscribe() override {
        if (_isListenerAdded)
            GameStructure::GameManager::SafeRemoveListener<T>(Listener::Of<&RunOnMessage::OnMessage>(this));
    }

    bool _isListenerAdded = false;

private:
    bool OnMessage(T& message) { return RunMethod(message); }
};

template <class T1, class T2>
class RunOnMessage : public RunOnMessageBase {
    static_assert(!std::is_same_v<T1, T2>, "the two message classes must differ");

public:
    virtual bool RunMethod(T1& message) = 0;
    virtual bool RunMethod(T2& message) = 0;

protected:
    void Subscribe() override {
        using GameStructure::GameManager;
        _isListener1Added = GameManager::SafeAddListener<T1>(Listener::Of<&RunOnMessage::OnMessage1>(this));
        _isListener2Added = GameManager::SafeAddListener<T2>(Listener::Of<&RunOnMessage::OnMessage2>(this));
    }
    void Unsubscribe() override {
        using GameStructure::GameManager;
        if (_isListener1Added) GameManager::SafeRemoveListener<T1>(Listener::Of<&RunOnMessage::OnMessage1>(this));
        if (_isListener2Added) GameManager::SafeRemoveListener<T2>(Listener::Of<&RunOnMessage::OnMessage2>(this));
    }

    bool _isListener1Added = false;
    bool _isListener2Added = false;

private:
    bool OnMessage1(T1& message) { return RunMethod(message); }
    bool OnMessage2(T2& message) { return RunMethod(message); }
};

}  // namespace Keelwork::Messaging::Components

#pragma once
// A number on screen that follows bus messages. Without an animator a new
// value shows at once. With one, a change sets the trigger "Increased" or
// "Decreased"; the animation calls UpdateDisplay (as an animation event)
// when the new number should appear and UpdateCompleted when it ends.
// Changes that arrive meanwhile are handled by UpdateMode:
//   Immediate  — every change restarts the trigger;
//   Aggregated — only the newest value waits, shown after the running animation;
//   Queued     — every distinct value is shown in turn, each with its own animation.

#include "core/messaging/components/run_on_message.h"
#include "presentation/localisation/localise_text.h"
#include "presentation/localisation/messages/localisation_changed_message.h"
#include "presentation/ui/other/components/abstract_classes/animated_value_settings.h"
#include "structure/game_manager/game_manager.h"

#include <deque>
#include <optional>
#include <string>

namespace Keelwork::UI::Other::Components::AbstractClasses {

template <class TValue, class TMessage>
class ShowValueAnimatedMessaging : public Messaging::Components::RunOnMessage<TMessage>, public AnimatedValueSettings {
    using Base = Messaging::Components::RunOnMessage<TMessage>;
    using LocalisationChangedMessage = Localisation::Messages::LocalisationChangedMessage;

public:
    ShowValueAnimatedMessaging() { this->SubscribeType = Messaging::Components::SubscribeTypeOptions::StartDestroy; }

    void Fields(Engine::FieldVisitor& v) override { AnimatedValueSettings::Fields(v); }
    void Operations(Engine::OperationList& operations) override { AddAnimationEvents(operations, this); }

    void Start() override {
        TakeSource();
        if (!Text) Text = this->template GetComponent<Engine::Text>();
        GetLocalisationString();
        _valuesPendingDisplay.clear();
        _valuesPendingDisplay.push_back(GetValueFromMessage(nullptr));
        UpdateDisplay();
        _localisationHandlerAdded = GameStructure::GameManager::SafeAddListener<LocalisationChangedMessage>(
            Messaging::Listener::Of<&ShowValueAnimatedMessaging::LocalisationChangedHandler>(this));
        Base::Start();
    }

    void OnDestroy() override {
        if (_localisationHandlerAdded)
            GameStructure::GameManager::SafeRemoveListener<LocalisationChangedMessage>(
                Messaging::Listener::Of<&ShowValueAnimatedMessaging::LocalisationChangedHandler>(this));
        Base::OnDestroy();
    }

    bool RunMethod(TMessage& message) override {
        TValue value = GetValueFromMessage(&message);
        if (!Animator) {
            if (value != _currentlyDisplayedValue) {
                _valuesPendingDisplay.push_back(value);
                UpdateDisplay();
            }
            return true;
        }
        if (UpdateMode == UpdateModeType::Queued) {
            if (_valuesPendingDisplay.empty() || value != _lastQueuedItem) {
                _valuesPendingDisplay.push_back(value);
                _lastQueuedItem = value;
            }
        } else {
            _valuesPendingDisplay.assign(1, value);
        }
        ProcessQueuedMessages();
        return true;
    }

    // Shows the next pending value.
    void UpdateDisplay() {
        if (_valuesPendingDisplay.empty()) return;
        _currentlyDisplayedValue = _valuesPendingDisplay.front();
        _valuesPendingDisplay.pop_front();
        RefreshDisplayedValue();
    }

    // The animation has ended: the next queued change starts at once.
    void UpdateCompleted() {
        _isAnimationRunning = false;
        ProcessQueuedMessages();
    }

    bool LocalisationChangedHandler(LocalisationChangedMessage&) {
        GetLocalisationString();
        RefreshDisplayedValue();
        return true;
    }

    void GetLocalisationString() {
        if (!LocalisationKey.empty()) _localisationString = Localisation::LocaliseText::Get(LocalisationKey);
    }

    void RefreshDisplayedValue() { Show(_localisationString, _currentlyDisplayedValue); }

    void ProcessQueuedMessages() {
        if (_valuesPendingDisplay.empty()) return;
        if (UpdateMode != UpdateModeType::Immediate && _isAnimationRunning) return;
        const TValue& next = _valuesPendingDisplay.front();
        if (next == _currentlyDisplayedValue) return;
        Animator->SetTrigger(next > _currentlyDisplayedValue ? "Increased" : "Decreased");
        _isAnimationRunning = true;
    }

    TValue CurrentlyDisplayedValue() const { return _currentlyDisplayedValue; }
    bool IsAnimationRunning() const { return _isAnimationRunning; }

protected:
    // The value a message carries; with none, the current value of the source.
    virtual TValue GetValueFromMessage(const TMessage* message) = 0;
    // Takes the source object (the player, the running level) before the first display.
    virtual void TakeSource() {}

private:
    std::optional<std::string> _localisationString;
    bool _localisationHandlerAdded = false;
    bool _isAnimationRunning = false;
    std::deque<TValue> _valuesPendingDisplay;
    TValue _lastQueuedItem{};
    TValue _currentlyDisplayedValue{};
};

}  // namespace Keelwork::UI::Other::Components::AbstractClasses

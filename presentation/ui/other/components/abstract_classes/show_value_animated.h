/*
 * Polls a number each frame and decides when its text may change. Update compares the source with
 * the number on screen, lets NextToAnimate choose the target, and fires the animator's trigger;
 * the animation's events then call UpdateDisplay to write the text and UpdateCompleted to release
 * the next change. _nextValue is the target and _currentlyDisplayedValue what the text shows, so
 * they differ between trigger and event.
 */
#pragma once
// A number on screen read from its source every frame (for values whose
// changes are not announced on the bus). The format is looked up once;
// animations and update modes work as in ShowValueAnimatedMessaging.

#include "presentation/localisation/localise_text.h"
#include "presentation/ui/other/components/abstract_classes/animated_value_settings.h"

#include <deque>
#include <optional>
#include <string>

namespace Keelwork::UI::Other::Components::AbstractClasses {

// T needs a default value and the operators ==, != and >, and std::to_string must accept it, since
// Show falls back to that without a format.
template <class T>
class ShowValueAnimated : public Engine::Behaviour, public AnimatedValueSettings {
public:
    void Fields(Engine::FieldVisitor& v) override { AnimatedValueSettings::Fields(v); }
    void Operations(Engine::OperationList& operations) override { AddAnimationEvents(operations, this); }

    void Start() override {
        if (!Text) Text = GetComponent<Engine::Text>();
        if (!LocalisationKey.empty()) _localisationString = Localisation::LocaliseText::Get(LocalisationKey);
        _valuesPendingDisplay.clear();
        // The first value is written directly, so the display does not animate up from T's
        // default.
        _nextValue = GetLatestValue();
        UpdateDisplay();
    }

    void Update() override {
        T latest = GetLatestValue();
        if (latest == _currentlyDisplayedValue && _valuesPendingDisplay.empty()) return;
        // With no animator there are no animation events, so both steps they would trigger are run
        // here.
        if (!Animator) {
            _nextValue = latest;
            UpdateDisplay();
            UpdateCompleted();
            return;
        }
        if (!NextToAnimate(latest)) return;
        // The direction is judged against the number on screen: showing 10 with a target of 7 sets
        // "Decreased".
        if (_nextValue != _currentlyDisplayedValue)
            Animator->SetTrigger(_nextValue > _currentlyDisplayedValue ? "Increased" : "Decreased");
        _isAnimationRunning = true;
    }

    void UpdateDisplay() {
        Show(_localisationString, _nextValue);
        _currentlyDisplayedValue = _nextValue;
    }
    void UpdateCompleted() { _isAnimationRunning = false; }

    T CurrentlyDisplayedValue() const { return _currentlyDisplayedValue; }

protected:
    // Called from Start and again on every Update, so an override should be cheap and must cope
    // with a missing source.
    virtual T GetLatestValue() = 0;

private:
    // Sets _nextValue to the value the next animation shows; false to wait.
    bool NextToAnimate(const T& latest) {
        switch (UpdateMode) {
        case UpdateModeType::Immediate:
            // The target stays the same until the animation shows it; without this test the
            // trigger would be set again on each frame in between.
            if (latest == _nextValue) return false;
            _nextValue = latest;
            return true;
        case UpdateModeType::Aggregated:
            // Waiting keeps _nextValue fixed for the running animation. If 5 goes to 6 and the
            // source passes 7 and reaches 8 meanwhile, 6 is shown first, then 8; 7 is skipped.
            if (_isAnimationRunning) return false;
            _nextValue = latest;
            return true;
        case UpdateModeType::Queued:
            if (latest != _currentlyDisplayedValue &&
                (_valuesPendingDisplay.empty() || _valuesPendingDisplay.back() != latest))
                _valuesPendingDisplay.push_back(latest);
            if (_isAnimationRunning || _valuesPendingDisplay.empty()) return false;
            _nextValue = _valuesPendingDisplay.front();
            _valuesPendingDisplay.pop_front();
            return true;
        }
        return false;
    }

    std::optional<std::string> _localisationString;
    bool _isAnimationRunning = false;
    std::deque<T> _valuesPendingDisplay;
    T _currentlyDisplayedValue{};
    T _nextValue{};
};

}  // namespace Keelwork::UI::Other::Components::AbstractClasses

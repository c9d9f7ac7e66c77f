#pragma once
// Buttons and switches of the rating flow: the two rating-prompt buttons,
// the rate button and its switch, and the objects shown once enough games
// or levels were played.

#include "core/game_objects/components/abstract_classes/enable_disable_game_object.h"
#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"

namespace Keelwork::Feedback::Components {

// For buttons: each makes a new prompt and asks.
class ShowGameFeedback : public Engine::Behaviour {
    ZS_COMPONENT(ShowGameFeedback)
public:
    void Operations(Engine::OperationList& operations) override;
    void GameFeedbackUnsureIfTheyLike();
    void GameFeedbackAssumeTheyLike();
};

// A rate button; its banner step and its click have no effect in this build.
class OnButtonClickShowRate : public UI::Buttons::Components::AbstractClasses::OnButtonClick {
    ZS_COMPONENT(OnButtonClickShowRate)
public:
    void Operations(Engine::OperationList& operations) override;
    void Start() override;
    void OnClick() override;
    void ShowBanner() {}
};

using GameObjects::Components::AbstractClasses::EnableDisableGameObject;

// Met when a play counter reaches NumberOfLevels.
class EnableBasedUponCountReached : public EnableDisableGameObject {
public:
    int NumberOfLevels = 0;
    void Fields(Engine::FieldVisitor& v) override;
    bool IsConditionMet() override { return Count() >= NumberOfLevels; }
    virtual int Count() const = 0;
};

// Met when a play counter is a multiple of Modulus (0: only at 0; -1: always).
class EnableBasedUponCountModulus : public EnableDisableGameObject {
public:
    int Modulus = 1;
    void Fields(Engine::FieldVisitor& v) override;
    bool IsConditionMet() override;
    virtual int Count() const = 0;
};

class EnableBasedUponNumberOfGamesPlayed : public EnableBasedUponCountReached {
    ZS_COMPONENT(EnableBasedUponNumberOfGamesPlayed)
public:
    int Count() const override;  // TimesGamePlayed
};

class EnableBasedUponNumberOfLevelsPlayed : public EnableBasedUponCountReached {
    ZS_COMPONENT(EnableBasedUponNumberOfLevelsPlayed)
public:
    int Count() const override;  // TimesLevelsPlayed
};

// The rate button: met once NumberOfLevels were played, until the player
// has rated ("RateUs" at the rated count).
class EnableBasedUponLevelsPlayedUntilRated : public EnableBasedUponCountReached {
    ZS_COMPONENT(EnableBasedUponLevelsPlayedUntilRated)
public:
    bool IsConditionMet() override;
    int Count() const override;  // TimesLevelsPlayed
};

class EnableBasedUponModulusOfGamesPlayed : public EnableBasedUponCountModulus {
    ZS_COMPONENT(EnableBasedUponModulusOfGamesPlayed)
public:
    int Count() const override;
};

class EnableBasedUponModulusOfLevelsPlayed : public EnableBasedUponCountModulus {
    ZS_COMPONENT(EnableBasedUponModulusOfLevelsPlayed)
public:
    int Count() const override;
};

// Whether `count` is a multiple of `modulus`, with 0 meaning "only 0".
bool IsMultiple(int count, int modulus);

}  // namespace Keelwork::Feedback::Components

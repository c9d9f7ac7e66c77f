#pragma once
// The gun screen's statistics panel: five bars ("Damage", "Accuracy",
// "RateOfFire", "Portability", "Bullets", each optional) glide toward the
// selected gun's values, a third of the remaining way per second times the
// frame, and a locked gun shows the rewarded videos it still needs.
//
// The gun's values are looked up when the selection changes, not per frame.

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <array>

namespace Keelwork::GameStructure::Characters::ObjectModel {
class Character;
}
#include <optional>

class GunInfoHandler : public Engine::Behaviour {
    ZS_COMPONENT(GunInfoHandler)
public:
    static constexpr std::array<const char*, 5> kStatNames{"Damage", "Accuracy", "RateOfFire", "Portability",
                                                           "Bullets"};

    // Settings.
    Engine::Ref<Engine::Slider> Damage;
    Engine::Ref<Engine::Slider> Accuracy;
    Engine::Ref<Engine::Slider> RateOfFire;
    Engine::Ref<Engine::Slider> Portability;
    Engine::Ref<Engine::Slider> Bullets;
    Engine::Ref<Engine::Text> WatchVideoCount;

    // The panel made last, or none.
    static Engine::Ref<GunInfoHandler> instance;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void Awake() override;
    void Update() override;

    void LerpStats(float deltaTime);
    void WatchVideoCountUnlock();
    // Unlocks the selected gun at once, its count at 0.
    void UnlockAfterVideo();

private:
    void TakeTargets();
    void ShowVideoCount(Engine::Text& text, const Keelwork::GameStructure::Characters::ObjectModel::Character& gun);

    int _targetsOf = 0;  // the gun number the targets are from, 0: none yet
    std::array<std::optional<float>, kStatNames.size()> _targets{};
    int _countShownFor = 0;  // the gun whose count the text shows
    int _countVersion = -1;
};

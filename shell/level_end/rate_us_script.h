#pragma once
// The game's five-star rate-us panel. Any rating counts as rated ("RateUs"
// 50), thanks the player and closes the panel a moment later; no store page
// is opened. A scene button opens it with ShowRateUsPanel; open so, it counts
// as a dialog showing.

#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <array>

namespace Engine {
class GameObject;
}

class RateUsScript : public Engine::Behaviour {
    ZS_COMPONENT(RateUsScript)
public:
    Engine::Ref<Engine::GameObject> Star1, Star2, Star3, Star4, Star5;  // the lit star images
    Engine::Ref<Engine::GameObject> ThanksText;
    Engine::Ref<Engine::GameObject> RateUsPanel;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void Start() override;
    void OnDestroy() override;

    // Opens the panel as new: no star lit, no thanks yet.
    void ShowRateUsPanel();
    void RateOneStar() { Rate(1); }
    void RateTwoStars() { Rate(2); }
    void RateThreeStars() { Rate(3); }
    void RateFourStars() { Rate(4); }
    void RateFiveStars() { Rate(5); }
    void BackButton() { HidePanel(); }
    void CloseRateUsPanel() { HidePanel(); }
    void RateGame() { HidePanel(); }

private:
    void Rate(int stars);
    void HidePanel();
    void HideStars();
    void CountAsDialog(bool showing);
    bool _countedAsDialog = false;
    std::array<Engine::GameObject*, 5> Stars() const;
};

#pragma once
// Social and promotion stubs reached from AdsetupCalls: they only log.

#include "platform/engine/component.h"

#include <string>

class BtnAct_AdsRelated : public Engine::Behaviour {
    ZS_COMPONENT(BtnAct_AdsRelated)
public:
    static BtnAct_AdsRelated* myScript;  // the most recently created one

    void Operations(Engine::OperationList& operations) override;
    void Awake() override;
    void OnDestroy() override;

    void Call_FBLike(const std::string& url);
    void Call_FbShare();
    void Call_MoreGames();
    void Call_Feedback();
    void Call_Authenticate() {}
    void Call_Share() {}
    void Call_AchShow() {}
    void Call_LbShow() {}
    void Call_Promo() {}
    void Call_FBWithOutId() {}
    void Call_RewardVideo(int /*count*/) {}
};
